<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>der Würfel zeigt %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>der letzte Zug des Computers</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Links und Rechts bieten die ziehbaren Murmeln an, Eingabe zieht eine</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Wür­feln</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>Über Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Version %2</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Holzbrett</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Marmorbrett</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Blaues Brett</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Spieler 1  Name:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Spieler 2  Name:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Spieler 3  Name:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Spieler 4  Name:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Ein Klick auf die Murmel ändert die Farbe des Spielers.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Brettgröße</translation>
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
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Farbe von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Spieler %1 ist ein Mensch</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Spieler %1 ist der Computer</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Spielstärke von Spieler %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Tarko-Optionen</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>Das Fenster mit %1 × %2 passt nicht auf diesen Bildschirm, der %3 × %4 frei hat.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>Das Fenster mit %1 × %2 braucht auf diesem auf %5 % skalierten Bildschirm %3 × %4 Pixel, frei sind %6 × %7.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Murmelzeichen</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Dein Spiel konnte nicht gespeichert werden: %1 (%2).

Du kannst weiterspielen, aber wenn kein späteres Speichern gelingt, ist dieses Spiel beim nächsten Start von Tarko nicht mehr da.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>&amp;Netzwerkspiel</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Willkommen bei Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Dieses Spiel beenden?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Diese Murmel kannst du nicht ziehen!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Diese Murmel kann ins Mittelloch.
Ins Mittelloch ziehen?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 gewinnt!! Tolles Spiel!!!
Noch ein Spiel?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 gewinnt. Gutes Spiel!
Noch ein Spiel?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Für eine andere Spielerzahl muss ein neues Spiel beginnen.
Neues Spiel starten?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Das gespeicherte Spiel ist unlesbar.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 kann nicht ziehen. %2 ist dran.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Tarko-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Dieser Platz wird von einem anderen Computer gespielt.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Dieser Platz ist nicht am Zug.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>Darauf wartet das Spiel gerade nicht.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Diese Murmel kann nicht ziehen.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Nur der Gastgeber kann ein Spiel starten oder die Optionen ändern.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Das Würfelgeheimnis passt nicht zu seiner Festlegung.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Kein Wurf wartet auf diese Würfelnachricht.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Die Nachricht ist zu groß.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Das ist keine Nachricht dieses Spiels.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>Auf dem anderen Computer läuft eine andere Version von Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>Der Beitrittscode stimmt nicht.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Der Tisch ist voll.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>Der andere Computer hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Diese Würfelnachricht gehört zu einer früheren Würfelrunde.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Von diesem Computer kamen zu viele falsche Beitrittscodes. Warte eine Minute und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>Das Spiel dieses Computers wich immer wieder von dem des Gastgebers ab, darum wurde dieser Computer vom Tisch getrennt.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Dieser Computer hat einen Wurf zu lange warten lassen und wurde als abwesend gewertet; für den Rest dieses Spiels übernimmt der Computer seine Plätze.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Einen Tisch eröffnen</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Einem Tisch beitreten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Wähle, wer auf jedem Platz spielt, eröffne den Tisch und gib den anderen seinen Beitrittscode.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Anzahl der Spieler:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Ein Mensch hier</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Ein anderer Computer</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Platz %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Spielstärke:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tisch eröffnen</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>Am Tisch:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Plätze, die niemand genommen hat, spielt der Computer mit der Spielstärke Klassisch.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Tische in diesem Netzwerk:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Kein Tisch gefunden. Tische werden gefunden, wenn avahi-daemon läuft; die Adresse kannst du immer eingeben.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Name dieses Computers:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Zu nehmende Plätze:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Name %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Nur zuschauen (keinen Platz nehmen)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>Der Tisch konnte auf Port %1 nicht eröffnet werden: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>Der Beitrittscode besteht aus sechs Buchstaben und Ziffern.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, Port %2: %n freier Platz</numerusform>
            <numerusform>%1, Port %2: %n freie Plätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Tisch schließen</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Beitrittscode: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>Der Tisch ist auf Port %1 eröffnet. Die anderen brauchen die Adresse dieses Computers, den Port und den Beitrittscode.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>Der Tisch wird im lokalen Netzwerk angekündigt.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>Der Tisch wird nicht angekündigt: Es läuft kein avahi-daemon. Die anderen können trotzdem die Adresse dieses Computers eingeben.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Tisch verlassen</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (dieser Computer)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 schaut zu</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 spielt %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinde mit %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>Du sitzt am Tisch. Warten auf den Spielstart durch den Gastgeber.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Du schaust zu. Warten auf den Spielstart durch den Gastgeber.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Verbindung mit %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>Der Gastgeber hat den Tisch geschlossen: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Dieser Computer hat keine Adresse, die andere erreichen können.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adressen dieses Computers: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 hat den Tisch verlassen.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ist wieder am Tisch.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Warten auf %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>Der Computer spielt jetzt für %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 spielt wieder mit.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Die Verbindung zum Tisch ist abgebrochen.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>Das Spiel bleibt hier erhalten: Der Computer spielt die Plätze der anderen Computer, und du kannst weiterspielen.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>%1 ist am Zug (dieser Computer).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>%1 ist am Zug (anderer Computer).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Während eines Netzwerkspiels kann nur der Gastgeber ein neues Spiel starten oder die Optionen ändern.</translation>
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
        <translation>%1, Murmel %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>Murmel %3 (%2) von %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>wartet im Startfeld</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>im Mittelloch</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>im Ziel, Loch %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>auf der Bahn, %n Loch vor dem Ziel</numerusform>
            <numerusform>auf der Bahn, %n Löcher vor dem Ziel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n Loch vor deiner nächsten Murmel</numerusform>
            <numerusform>%n Löcher vor deiner nächsten Murmel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n Loch hinter deiner nächsten Murmel</numerusform>
            <numerusform>%n Löcher hinter deiner nächsten Murmel</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>ins Mittelloch</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>ins Ziel, in Loch %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>auf die Bahn, %n Loch vor dem Ziel</numerusform>
            <numerusform>auf die Bahn, %n Löcher vor dem Ziel</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>zieht %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>oder ins Mittelloch</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>schlägt %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 zieht Murmel %3 (%2) %n Loch weit, %4</numerusform>
            <numerusform>%1 zieht Murmel %3 (%2) %n Löcher weit, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 bringt Murmel %3 (%2) aus dem Startfeld, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>mit Ring</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>mit Quadrat</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>mit Dreieck</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>mit Kreuz</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Die Spielaufzeichnung war nicht lesbar. Sie wurde nach %1 verschoben und eine neue begonnen.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Spiele können nicht in %1 aufgezeichnet werden: %2. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Ein Spiel konnte nicht aufgezeichnet werden: %1. Das Spiel geht weiter.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 von %2 (%3)</translation>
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
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Siegquote von %1 im Lauf der Zeit</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Keine Spiele</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Spiele nach Dauer</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>Die meisten Spiele dauerten %1 bis %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Tarko-Statistik</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Gegen %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Computerstärke</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Gespielte Plätze</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Computerstärken</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Computerstärken:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Im Diagramm gezeigter Spieler</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Diagramm für:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Die Spielaufzeichnung war nicht lesbar. Sie wurde nach %1 verschoben und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Die Spielaufzeichnung ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, am %2, gewonnen von %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Längstes Spiel: %1.
Kürzestes Spiel: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Noch keine beendeten Spiele.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Alle Spiele aus der Aufzeichnung löschen? Das lässt sich nicht rückgängig machen.</translation>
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
            <numerusform>%n Spiel beendet</numerusform>
            <numerusform>%n Spiele beendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 hat am ersten Tag %2 der Spiele gewonnen und %3 aller Spiele an %n Tag.</numerusform>
            <numerusform>%1 hat am ersten Tag %2 der Spiele gewonnen und %3 aller Spiele an %n Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Wähle einen Spieler</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>Der Server %1 hat diese Adresse und dieses Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Für %1 gibt es keinen XMPP-Server.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>Der Server %1 bietet keine verschlüsselte Verbindung, darum meldet sich Tarko nicht an.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>Der Server %1 konnte nicht beweisen, wer er ist: Seinem Zertifikat wird nicht vertraut.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Unter %1 antwortet niemand.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Die Verbindung zu %1 ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Dein Server bietet keine Chaträume an.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>Der Raum dieses Tisches lässt nur eingeladene Spieler herein.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Unter dieser Adresse gibt es keinen Tisch.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>In diesem Raum hat schon jemand diesen Namen.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Unter dieser Adresse gibt es schon einen Raum.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Dieser Raum verbirgt, wer darin ist, darum kann sich dort kein Tisch treffen.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>Der Raum hat dich nicht hereingelassen.</translation>
    </message>
</context>
</TS>
