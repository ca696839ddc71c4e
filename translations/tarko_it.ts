<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>il dado mostra %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>posto %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>l&apos;ultima mossa del computer</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Sinistra e Destra propongono le biglie che possono muoversi, Invio ne muove una</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Lancia il dado</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>Informazioni su Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Versione %2</translation>
    </message>
</context>
<context>
    <name>CSetDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 giocatori</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 giocatori</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Marmo</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Giocatore 1  Nome:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Giocatore 2  Nome:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Giocatore 3  Nome:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Giocatore 4  Nome:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Numero di giocatori</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Fai clic sulla biglia per cambiare il colore del giocatore.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>640 x 480</source>
        <translation>640 × 480</translation>
    </message>
    <message>
        <source>1280 x 960</source>
        <translation>1280 × 960</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Colore del giocatore %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Il giocatore %1 è umano</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Il giocatore %1 è il computer</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Livello del giocatore %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Opzioni di Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>La finestra di %1 × %2 non entra in questo schermo, che ha %3 × %4 liberi.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>La finestra di %1 × %2 occupa %3 × %4 pixel su questo schermo scalato al %5 %, che ha %6 × %7 liberi.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Biglie con simboli</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile aprire la guida.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Impossibile salvare la partita: %1 (%2).

Puoi continuare a giocare, ma se nessun salvataggio successivo riesce, questa partita non tornerà al prossimo avvio di Tarko.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>&amp;Partita in rete</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gialla</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nera</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Benvenuti in Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Buona fortuna!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Abbandonare questa partita?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Non puoi muovere quella biglia!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Questa biglia può andare nella buca centrale.
Andare nella buca centrale?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 vince!! Gran partita!!!
Giocare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 vince. Bella partita!
Giocare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Per cambiare il numero di giocatori serve una nuova partita.
Iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Impossibile leggere la partita salvata.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 non può muovere. Tocca a %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>immagine: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Guida di Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Torna alla pagina precedente (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Vai di nuovo avanti (Alt+Destra)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Giocatore</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Quel posto è giocato da un altro computer.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Non è il turno di quel posto.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>La partita non sta aspettando questo.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Quella biglia non può muovere.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Solo l&apos;host può iniziare una partita o cambiare le opzioni.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Il segreto del dado non corrisponde al suo impegno.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Nessun lancio sta aspettando quel messaggio del dado.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Il messaggio è troppo grande.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Non è un messaggio di questa partita.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>L&apos;altro computer usa un&apos;altra versione di Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>Il codice di accesso non è corretto.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Il tavolo è al completo.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>L&apos;altro computer ha impiegato troppo tempo a rispondere.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Quel messaggio del dado appartiene a un giro di lancio precedente.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Da questo computer sono arrivati troppi codici di accesso sbagliati. Aspetta un minuto e riprova.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>La partita di questo computer continuava a differire da quella dell&apos;host, perciò questo computer è stato allontanato dal tavolo.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Questo computer ha fatto aspettare troppo a lungo un lancio del dado ed è stato considerato assente; per il resto di questa partita i suoi posti li gioca il computer.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Apri un tavolo</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Unisciti a un tavolo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Scegli chi gioca in ogni posto, apri il tavolo e dai agli altri il suo codice di accesso.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Numero di giocatori:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Una persona qui</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Un&apos;altra macchina</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Il computer</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Posto %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Apri il tavolo</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>Al tavolo:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>I posti che nessuno ha preso sono giocati dal computer a livello Classico.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Tavoli in questa rete:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Nessun tavolo trovato. I tavoli si trovano quando avahi-daemon è in esecuzione; puoi sempre digitare l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Codice di accesso:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Nome di questo computer:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Posti da prendere:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Nome %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Guarda soltanto (senza prendere posti)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>Impossibile aprire il tavolo sulla porta %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>Il codice di accesso ha sei caratteri, lettere e cifre.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, porta %2: %n posto libero</numerusform>
            <numerusform>%1, porta %2: %n posti liberi</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Chiudi il tavolo</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Codice di accesso: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>Il tavolo è aperto sulla porta %1. Agli altri servono l&apos;indirizzo di questo computer, la porta e il codice di accesso.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>Il tavolo è annunciato sulla rete locale.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>Il tavolo non è annunciato: avahi-daemon non è in esecuzione. Gli altri possono comunque digitare l&apos;indirizzo di questo computer.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Lascia il tavolo</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (questo computer)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 guarda</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 gioca come %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connessione a %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>Al tavolo. In attesa che l&apos;host avvii la partita.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Stai guardando. In attesa che l&apos;host avvii la partita.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Impossibile connettersi a %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>L&apos;host ha chiuso il tavolo: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Questo computer non ha un indirizzo raggiungibile dagli altri.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Indirizzi di questo computer: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutato: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 ha lasciato il tavolo.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 è tornato al tavolo.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>In attesa di %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>Ora il computer gioca per %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 gioca di nuovo.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>La connessione al tavolo si è interrotta.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>La partita resta qui: il computer gioca i posti degli altri computer e puoi continuare a giocare.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Tocca a %1 (questo computer).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Tocca a %1 (altro computer).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Durante una partita in rete solo l&apos;host può iniziare una nuova partita o cambiare le opzioni.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>, </source>
        <comment>separates the parts of a marble&apos;s description</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, %2 marble %3</source>
        <comment>screen reader: %1 the player&apos;s name, %2 a colour, %3 the marble 1 to 4</comment>
        <translation>%1, biglia %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>la biglia %3 (%2) di %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>in attesa nella zona di partenza</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>nella buca centrale</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>a casa, buca %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>sul percorso, a %n buca da casa</numerusform>
            <numerusform>sul percorso, a %n buche da casa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n buca davanti alla tua biglia più vicina</numerusform>
            <numerusform>%n buche davanti alla tua biglia più vicina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n buca dietro alla tua biglia più vicina</numerusform>
            <numerusform>%n buche dietro alla tua biglia più vicina</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>nella buca centrale</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>a casa, nella buca %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>sul percorso, a %n buca da casa</numerusform>
            <numerusform>sul percorso, a %n buche da casa</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>va %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>o nella buca centrale</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>cattura %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 muove la biglia %3 (%2) di %n buca, %4</numerusform>
            <numerusform>%1 muove la biglia %3 (%2) di %n buche, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 fa uscire la biglia %3 (%2) dalla zona di partenza, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un anello</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un quadrato</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un triangolo</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con una croce</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Impossibile leggere il registro delle partite. È stato spostato in %1 ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Impossibile registrare le partite in %1: %2. Il gioco continua.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Impossibile registrare una partita: %1. Il gioco continua.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 su %2 (%3)</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Percentuale di vittorie di %1 nel tempo</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Nessuna partita</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Partite per durata</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Nessuna partita registrata.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>La maggior parte delle partite è durata da %1 a %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Statistiche di Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contro %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Giocatori:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Posti giocati</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Livelli del computer</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Livelli del computer:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Giocatore mostrato nel grafico</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>Gra&amp;fico di:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Azzera...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Impossibile leggere il registro delle partite. È stato spostato in %1 ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Impossibile leggere il registro delle partite: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, il %2, vinta da %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Partita più lunga: %1.
Partita più breve: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Ancora nessuna partita finita.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Togliere tutte le partite dal registro? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>games finished, abandoned</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n games finished</source>
        <comment>statistics</comment>
        <translation>
            <numerusform>%n partita finita</numerusform>
            <numerusform>%n partite finite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n abbandonata</numerusform>
            <numerusform>%n abbandonate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 ha vinto il %2 delle partite del primo giorno e il %3 di tutte le partite in %n giorno.</numerusform>
            <numerusform>%1 ha vinto il %2 delle partite del primo giorno e il %3 di tutte le partite in %n giorni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Scegli un giocatore</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>Il server %1 non ha accettato questo indirizzo e questa password.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Non esiste alcun server XMPP per %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>Il server %1 non offre una connessione cifrata, quindi Tarko non accede.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>Il server %1 non ha potuto dimostrare chi è: il suo certificato non è attendibile.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Nessuno risponde a %1.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>La connessione con %1 si è interrotta.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Il tuo server non offre stanze di chat.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>La stanza di questo tavolo ammette solo giocatori invitati.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Non c&apos;è nessun tavolo a questo indirizzo.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Qualcuno in questa stanza ha già questo nome.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Esiste già una stanza a questo indirizzo.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Questa stanza nasconde chi sono i suoi occupanti, quindi nessun tavolo può riunirsi qui.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>La stanza non ti ha fatto entrare.</translation>
    </message>
</context>
</TS>
