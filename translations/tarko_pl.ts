<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>kostka pokazuje %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>miejsce %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>ostatni ruch komputera</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Lewo i Prawo wskazują kulki, które mogą się ruszyć, Enter przesuwa jedną</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Rzuć kostką</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>O grze Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Wersja %2</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 graczy</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 graczy</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 graczy</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Drewniana</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Marmurowa</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Niebieska</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Gracz 1  Imię:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Gracz 2  Imię:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Gracz 3  Imię:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Gracz 4  Imię:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Liczba graczy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Kliknij kulkę, aby zmienić kolor kulek gracza.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Rozmiar planszy</translation>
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
        <translation>Język:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Kolor gracza %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Gracz %1 to człowiek</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Gracz %1 to komputer</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Mocny</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Poziom gracza %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Oryginalne</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Szybkie</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Opcje gry Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>Okno %1 × %2 nie mieści się na tym ekranie, który ma wolne %3 × %4.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>Okno %1 × %2 zajmuje %3 × %4 pikseli na tym ekranie skalowanym do %5 %, który ma wolne %6 × %7.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Znaki na kulkach</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się otworzyć pomocy.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Nie udało się zapisać gry: %1 (%2).

Możesz grać dalej, ale jeśli żaden późniejszy zapis się nie powiedzie, ta gra nie wróci przy następnym uruchomieniu Tarko.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>&amp;Gra sieciowa</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielona</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowa</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarna</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Witaj w grze Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Powodzenia!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Przerwać tę grę?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Nie możesz ruszyć tej kulki!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Ta kulka może wejść do dołka środkowego.
Wejść do dołka środkowego?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 wygrywa!! Świetna gra!!!
Zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 wygrywa. Dobra gra!
Zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Zmiana liczby graczy wymaga rozpoczęcia nowej gry.
Rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Nie udało się odczytać zapisanej gry.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Ruch gracza %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 nie ma ruchu. Ruch gracza %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>obraz: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Pomoc gry Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Wróć do poprzedniej strony (Alt+Lewo)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Znowu naprzód (Alt+Prawo)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Gracz</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Na tym miejscu gra inny komputer.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Teraz ruch ma inne miejsce.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>Gra teraz na to nie czeka.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Ta kulka nie może się ruszyć.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Tylko gospodarz może rozpocząć grę lub zmienić opcje.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Sekret kostki nie zgadza się z jego zobowiązaniem.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Żaden rzut nie czeka na ten komunikat kostki.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Komunikat jest za duży.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>To nie jest komunikat tej gry.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>Na drugim komputerze działa inna wersja Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>Kod dołączenia jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Stolik jest pełny.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>Drugi komputer zbyt długo nie odpowiadał.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Ten komunikat kostki należy do wcześniejszej rundy kostki.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Z tego komputera przyszło zbyt wiele błędnych kodów dołączenia. Odczekaj minutę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>Gra na tym komputerze wciąż różniła się od gry gospodarza, więc ten komputer został odłączony od stolika.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Ten komputer zbyt długo wstrzymywał rzut kostką i uznano go za nieobecny; do końca tej gry na jego miejscach gra komputer.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Otwórz stolik</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Dołącz do stolika</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Wybierz, kto gra na każdym miejscu, otwórz stolik i podaj pozostałym jego kod dołączenia.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Liczba graczy:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Osoba przy tym komputerze</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Inny komputer</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Miejsce %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Otwórz stolik</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>Przy stoliku:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Na miejscach, których nikt nie zajął, gra komputer na poziomie Klasyczny.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Stoliki w tej sieci:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Nie znaleziono stolika. Stoliki można znaleźć, gdy działa avahi-daemon; adres zawsze możesz wpisać sam.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Kod dołączenia:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Nazwa tego komputera:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Miejsca do zajęcia:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Imię %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Tylko obserwuj (bez zajmowania miejsca)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>Nie udało się otworzyć stolika na porcie %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>Kod dołączenia składa się z sześciu liter i cyfr.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, port %2: %n wolne miejsce</numerusform>
            <numerusform>%1, port %2: %n wolne miejsca</numerusform>
            <numerusform>%1, port %2: %n wolnych miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Zamknij stolik</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Kod dołączenia: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>Stolik jest otwarty na porcie %1. Pozostali potrzebują adresu tego komputera, portu i kodu dołączenia.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>Stolik jest ogłaszany w sieci lokalnej.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>Stolik nie jest ogłaszany: nie działa avahi-daemon. Pozostali mogą jednak wpisać adres tego komputera.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Opuść stolik</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (ten komputer)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 obserwuje</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 gra jako %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Łączenie z %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>Jesteś przy stoliku. Czekasz, aż gospodarz rozpocznie grę.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Obserwujesz. Czekasz, aż gospodarz rozpocznie grę.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Nie udało się połączyć z %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>Gospodarz zamknął stolik: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Ten komputer nie ma adresu, który inni mogą osiągnąć.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adresy tego komputera: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Odrzucono: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>Komputer %1 opuścił stolik.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>Komputer %1 wrócił do stolika.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Oczekiwanie na gracza %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>Teraz za %1 gra komputer.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>Komputer %1 znów gra.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Utracono połączenie ze stolikiem.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>Gra zostaje zachowana tutaj: komputer gra na miejscach pozostałych komputerów, a ty możesz grać dalej.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Ruch gracza %1 (ten komputer).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Ruch gracza %1 (inny komputer).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Podczas gry sieciowej tylko gospodarz może rozpocząć nową grę lub zmienić opcje.</translation>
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
        <translation>%1, kulka %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>kulkę %3 (%2) gracza %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>czeka w polu startowym</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>w dołku środkowym</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>w domu, dołek %1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>na torze, %n dołek od domu</numerusform>
            <numerusform>na torze, %n dołki od domu</numerusform>
            <numerusform>na torze, %n dołków od domu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n dołek przed twoją najbliższą kulką</numerusform>
            <numerusform>%n dołki przed twoją najbliższą kulką</numerusform>
            <numerusform>%n dołków przed twoją najbliższą kulką</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n dołek za twoją najbliższą kulką</numerusform>
            <numerusform>%n dołki za twoją najbliższą kulką</numerusform>
            <numerusform>%n dołków za twoją najbliższą kulką</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>do dołka środkowego</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>do domu, do dołka %1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>na tor, %n dołek od domu</numerusform>
            <numerusform>na tor, %n dołki od domu</numerusform>
            <numerusform>na tor, %n dołków od domu</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>idzie %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>lub do dołka środkowego</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>zbija %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 przesuwa kulkę %3 (%2) o %n dołek, %4</numerusform>
            <numerusform>%1 przesuwa kulkę %3 (%2) o %n dołki, %4</numerusform>
            <numerusform>%1 przesuwa kulkę %3 (%2) o %n dołków, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 wyprowadza kulkę %3 (%2) z pola startowego, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>z kółkiem</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>z kwadratem</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>z trójkątem</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>z krzyżykiem</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Nie udało się odczytać rejestru gier. Przeniesiono go do %1 i rozpoczęto nowy rejestr.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Nie można zapisywać gier w rejestrze w %1: %2. Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Nie udało się zapisać gry w rejestrze: %1. Gra toczy się dalej.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mocny</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 z %2 (%3)</translation>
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
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Odsetek wygranych gracza %1 w czasie</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Brak gier</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Gry według długości</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Brak zapisanych gier.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>Większość gier trwała od %1 do %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Statystyki Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Przeciw: %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Gracze:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Poziom komputera</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Rozegrane miejsca</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Poziomy komputera</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Poziomy komputera:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Gracz pokazany na wykresie</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>Wy&amp;kres dla:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Wyczyść...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Nie udało się odczytać rejestru gier. Przeniesiono go do %1 i rozpoczęto nowy rejestr.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Nie można odczytać rejestru gier: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, %2, zwycięzca: %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Najdłuższa gra: %1.
Najkrótsza gra: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Brak jeszcze ukończonych gier.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Usunąć wszystkie gry z rejestru? Tego nie można cofnąć.</translation>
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
            <numerusform>%n gra ukończona</numerusform>
            <numerusform>%n gry ukończone</numerusform>
            <numerusform>%n gier ukończonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n przerwana</numerusform>
            <numerusform>%n przerwane</numerusform>
            <numerusform>%n przerwanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>Odsetek wygranych gracza %1: %2 w grach pierwszego dnia i %3 we wszystkich grach w ciągu %n dnia.</numerusform>
            <numerusform>Odsetek wygranych gracza %1: %2 w grach pierwszego dnia i %3 we wszystkich grach w ciągu %n dni.</numerusform>
            <numerusform>Odsetek wygranych gracza %1: %2 w grach pierwszego dnia i %3 we wszystkich grach w ciągu %n dni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Wybierz gracza</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>Serwer %1 nie przyjął tego adresu i hasła.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Nie ma serwera XMPP dla %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>Serwer %1 nie oferuje szyfrowanego połączenia, więc Tarko się nie loguje.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>Serwer %1 nie potrafił udowodnić, kim jest: jego certyfikat nie jest zaufany.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Pod adresem %1 nic nie odpowiada.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Połączenie z %1 zostało utracone.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Twój serwer nie oferuje pokojów czatu.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>Pokój tego stolika wpuszcza tylko zaproszonych graczy.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Pod tym adresem nie ma stolika.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Ktoś w tym pokoju ma już tę nazwę.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Pod tym adresem istnieje już pokój.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Ten pokój ukrywa, kim są jego uczestnicy, więc żaden stolik nie może się w nim spotkać.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>Pokój cię nie wpuścił.</translation>
    </message>
</context>
</TS>
