<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>de dobbelsteen toont %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>plaats %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>de laatste zet van de computer</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Links en Rechts bieden de knikkers aan die kunnen zetten, Enter zet er een</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>Over Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Versie %2</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 spelers</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 spelers</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Hout</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Marmer</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Speler 1  Naam:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Speler 2  Naam:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Speler 3  Naam:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Speler 4  Naam:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Aantal spelers</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Klik op de knikker om de kleur van de speler te wijzigen.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Bordgrootte</translation>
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
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Kleur van speler %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Speler %1 is een mens</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Speler %1 is de computer</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Niveau van speler %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Snel</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Tarko-opties</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>Het venster van %1 × %2 past niet op dit scherm, dat %3 × %4 vrij heeft.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>Het venster van %1 × %2 neemt %3 × %4 pixels in op dit scherm, geschaald naar %5 %, dat %6 × %7 vrij heeft.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Tekens op knikkers</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Inhoud van de help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>De help kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Je spel kon niet worden opgeslagen: %1 (%2).

Je kunt doorspelen, maar als geen enkele latere opslag lukt, komt dit spel niet terug wanneer Tarko opnieuw start.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Statistieken</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>&amp;Netwerkspel</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Welkom bij Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Veel succes!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Dit spel beëindigen?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Die knikker kun je niet verzetten!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Deze knikker kan naar het middengat.
Naar het middengat?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 wint!! Geweldig spel!!!
Nog een spel spelen?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 wint. Goed gespeeld!
Nog een spel spelen?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Voor een ander aantal spelers moet een nieuw spel beginnen.
Een nieuw spel starten?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Opgeslagen spel onleesbaar.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>%1 is aan zet.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 kan niet zetten. %2 is aan zet.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>afbeelding</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>afbeelding: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Tarko-help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Terug naar de vorige pagina (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Weer vooruit (Alt+Rechts)</translation>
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
        <translation>Speler</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Die plaats wordt door een andere computer gespeeld.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Die plaats is niet aan de beurt.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>Het spel wacht daar niet op.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Die knikker kan niet zetten.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Alleen de gastheer kan een spel starten of de opties wijzigen.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Het geheim van de dobbelsteen klopt niet met wat eerder is vastgelegd.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Er wacht geen worp op dat dobbelsteenbericht.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Het bericht is te groot.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Dat is geen bericht van dit spel.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>De andere computer draait een andere versie van Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>De toegangscode klopt niet.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>De tafel is vol.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>De andere computer deed er te lang over om te antwoorden.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Dat dobbelsteenbericht hoort bij een eerdere worpronde.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Er kwamen te veel verkeerde toegangscodes van deze computer. Wacht een minuut en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>Het spel op deze computer week steeds af van dat van de gastheer; daarom is deze computer van de tafel gehaald.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Deze computer liet een worp te lang wachten en geldt als vertrokken; voor de rest van dit spel neemt de computer zijn plaatsen over.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Een tafel openen</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Aanschuiven bij een tafel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Kies wie elke plaats speelt, open de tafel en geef de anderen de toegangscode ervan.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Aantal spelers:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Iemand hier</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Een andere computer</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>De computer</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Plaats %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tafel openen</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>Aan tafel:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Plaatsen die niemand heeft genomen, speelt de computer op niveau Klassiek.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Tafels op dit netwerk:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Geen tafel gevonden. Tafels worden gevonden als avahi-daemon draait; je kunt het adres altijd intypen.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Toegangscode:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Naam van deze computer:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Te nemen plaatsen:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Naam %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Alleen meekijken (geen plaats nemen)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Aanschuiven</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>De tafel kon niet worden geopend op poort %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>De toegangscode bestaat uit zes letters en cijfers.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, poort %2: %n vrije plaats</numerusform>
            <numerusform>%1, poort %2: %n vrije plaatsen</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Tafel sluiten</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Toegangscode: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>De tafel is open op poort %1. De anderen hebben het adres van deze computer, de poort en de toegangscode nodig.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>De tafel wordt op het lokale netwerk aangekondigd.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>De tafel wordt niet aangekondigd: avahi-daemon draait niet. De anderen kunnen het adres van deze computer nog steeds intypen.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Tafel verlaten</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (deze computer)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 kijkt mee</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 speelt voor %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinden met %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>Aan tafel. Wachten tot de gastheer het spel start.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Je kijkt mee. Wachten tot de gastheer het spel start.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Kon geen verbinding maken met %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>De gastheer heeft de tafel gesloten: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Deze computer heeft geen adres dat anderen kunnen bereiken.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adressen van deze computer: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 heeft de tafel verlaten.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 is terug aan tafel.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Wachten op %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>De computer speelt nu voor %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 speelt weer mee.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>De verbinding met de tafel is verbroken.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>Het spel blijft hier bewaard: de computer speelt de plaatsen van de andere computers en je kunt doorspelen.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>%1 is aan zet (deze computer).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>%1 is aan zet (andere computer).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Alleen de gastheer kan tijdens een netwerkspel een nieuw spel starten of de opties wijzigen.</translation>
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
        <translation>%1, knikker %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>knikker %3 (%2) van %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>wacht in het startvak</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>in het middengat</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>thuis, gat %1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>op de baan, %n gat van huis</numerusform>
            <numerusform>op de baan, %n gaten van huis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n gat voor je dichtstbijzijnde knikker</numerusform>
            <numerusform>%n gaten voor je dichtstbijzijnde knikker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n gat achter je dichtstbijzijnde knikker</numerusform>
            <numerusform>%n gaten achter je dichtstbijzijnde knikker</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>naar het middengat</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>naar huis, naar gat %1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>naar de baan, %n gat van huis</numerusform>
            <numerusform>naar de baan, %n gaten van huis</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>gaat %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>of naar het middengat</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>slaat %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 zet knikker %3 (%2) %n gat verder, %4</numerusform>
            <numerusform>%1 zet knikker %3 (%2) %n gaten verder, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 haalt knikker %3 (%2) uit het startvak, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>met een ring</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>met een vierkant</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>met een driehoek</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>met een kruis</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Het spelregister kon niet worden gelezen. Het is verplaatst naar %1 en er is een nieuw register begonnen.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Spellen kunnen niet worden vastgelegd in %1: %2. Het spel gaat door.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Een spel kon niet worden vastgelegd: %1. Het spel gaat door.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 van %2 (%3)</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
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
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Winstpercentage van %1 door de tijd</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Geen spellen</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Spellen naar duur</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Geen spellen vastgelegd.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>De meeste spellen duurden %1 tot %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Tarko-statistieken</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Winstpercentage</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Tegen %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spelers:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Niveau van de computer</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Gespeelde plaatsen</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Niveaus van de computer</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Niveaus van de computer:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Speler in de grafiek</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Grafiek van:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Leegmaken...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Het spelregister kon niet worden gelezen. Het is verplaatst naar %1 en er is een nieuw register begonnen.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Het spelregister kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, op %2, gewonnen door %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Langste spel: %1.
Kortste spel: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Nog geen uitgespeelde spellen.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Alle spellen uit het register verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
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
            <numerusform>%n spel uitgespeeld</numerusform>
            <numerusform>%n spellen uitgespeeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n afgebroken</numerusform>
            <numerusform>%n afgebroken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 won %2 van de spellen van de eerste dag en %3 van alle spellen over %n dag.</numerusform>
            <numerusform>%1 won %2 van de spellen van de eerste dag en %3 van alle spellen over %n dagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Kies een speler</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>De server %1 heeft dit adres en wachtwoord niet geaccepteerd.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Er is geen XMPP-server voor %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>De server %1 biedt geen versleutelde verbinding, dus Tarko meldt zich niet aan.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>De server %1 kon niet bewijzen wie hij is: zijn certificaat wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Niets antwoordt op %1.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>De verbinding met %1 is verbroken.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Je server biedt geen chatruimtes.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>De ruimte van deze tafel laat alleen uitgenodigde spelers toe.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Op dit adres is geen tafel.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Iemand in deze ruimte heeft deze naam al.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Op dit adres bestaat al een ruimte.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Deze ruimte verbergt wie erin zit, dus er kan geen tafel in samenkomen.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>De ruimte heeft je niet binnengelaten.</translation>
    </message>
</context>
</TS>
