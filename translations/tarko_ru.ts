<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>на кубике %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>место %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>последний ход компьютера</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Влево и Вправо предлагают шарики, которые могут ходить, Enter делает ход</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Бро­сить ку­бик</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>О программе Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Версия %2</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 игрока</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 игрока</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 игрока</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Деревянная</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Мраморная</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Игрок 1  Имя:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Игрок 2  Имя:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Игрок 3  Имя:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Игрок 4  Имя:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Число игроков</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Щелчок по шарику меняет цвет шариков игрока.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Размер доски</translation>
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
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Цвет игрока %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Игрок %1 — человек</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Игрок %1 — компьютер</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Уровень игрока %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Параметры Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>Окно %1 × %2 не помещается на этом экране, где свободно %3 × %4.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>Окно %1 × %2 занимает %3 × %4 пикселей на этом экране с масштабом %5 %, где свободно %6 × %7.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Знаки шариков</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Не удалось сохранить игру: %1 (%2).

Можно играть дальше, но если ни одно из следующих сохранений не удастся, эта игра не вернётся при следующем запуске Tarko.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Статистика</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>Се&amp;тевая игра</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Добро пожаловать в Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Удачи!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Прервать эту игру?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Этим шариком ходить нельзя!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Этот шарик может пойти в центральную лунку.
Пойти в центральную лунку?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 побеждает!! Отличная игра!!!
Сыграть ещё раз?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 побеждает. Хорошая игра!
Сыграть ещё раз?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Чтобы изменить число игроков, нужно начать новую игру.
Начать новую игру?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Не удалось прочитать сохранённую игру.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Ходит %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 не может ходить. Ходит %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>рисунок</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>рисунок: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Справка Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Вернуться к предыдущей странице (Alt+Влево)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Снова вперёд (Alt+Вправо)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Игрок</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>На этом месте играет другой компьютер.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Сейчас ходит не это место.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>Игра сейчас этого не ждёт.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Этот шарик не может ходить.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Только хозяин стола может начать игру или изменить параметры.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Секрет кубика не совпадает с его обязательством.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Ни один бросок не ждёт этого сообщения кубика.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Сообщение слишком большое.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Это не сообщение этой игры.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>На другом компьютере запущена другая версия Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>Неверный код подключения.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Стол заполнен.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>Другой компьютер слишком долго не отвечал.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Это сообщение кубика относится к более раннему раунду кубика.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>С этого компьютера пришло слишком много неверных кодов подключения. Попробовать снова можно через минуту.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>Игра на этом компьютере снова и снова расходилась с игрой хозяина, поэтому этот компьютер отключён от стола.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Этот компьютер слишком долго задерживал бросок кубика и считается выбывшим; до конца этой игры на его местах играет компьютер.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Открыть стол</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Присоединиться к столу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Нужно выбрать, кто играет на каждом месте, открыть стол и сообщить остальным его код подключения.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Число игроков:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Человек за этим компьютером</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Другой компьютер</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Место %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Открыть стол</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>За столом:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>На местах, которые никто не занял, играет компьютер на уровне «Обычный».</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Столы в этой сети:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Ни одного стола не найдено. Столы находятся, когда запущен avahi-daemon; адрес всегда можно ввести вручную.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Код подключения:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Имя этого компьютера:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Сколько мест занять:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Имя %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Только наблюдать (не занимать место)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>Не удалось открыть стол на порту %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>Код подключения состоит из шести букв и цифр.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, порт %2: %n свободное место</numerusform>
            <numerusform>%1, порт %2: %n свободных места</numerusform>
            <numerusform>%1, порт %2: %n свободных мест</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Закрыть стол</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Код подключения: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>Стол открыт на порту %1. Остальным нужны адрес этого компьютера, порт и код подключения.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>Стол объявлен в локальной сети.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>Стол не объявлен: avahi-daemon не запущен. Остальные всё равно могут ввести адрес этого компьютера.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Покинуть стол</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (этот компьютер)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 наблюдает</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 играет: %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Подключение к %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>За столом. Ожидание, пока хозяин стола начнёт игру.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Наблюдение. Ожидание, пока хозяин стола начнёт игру.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>Хозяин закрыл стол: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>У этого компьютера нет адреса, доступного другим.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Адреса этого компьютера: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>Компьютер %1 покинул стол.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 снова за столом.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Ожидание игрока %1... %2 с</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>Теперь за %1 ходит компьютер.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 снова играет.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Связь со столом потеряна.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>Игра сохранена здесь: на местах других компьютеров играет компьютер, и можно играть дальше.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Ходит %1 (этот компьютер).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Ходит %1 (другой компьютер).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Во время сетевой игры только хозяин стола может начать новую игру или изменить параметры.</translation>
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
        <translation>%1, шарик %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>шарик %3 (%2) игрока %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>ждёт в стартовой зоне</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>в центральной лунке</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>дома, лунка %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>на дорожке, %n лунка до дома</numerusform>
            <numerusform>на дорожке, %n лунки до дома</numerusform>
            <numerusform>на дорожке, %n лунок до дома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>на %n лунку впереди вашего ближайшего шарика</numerusform>
            <numerusform>на %n лунки впереди вашего ближайшего шарика</numerusform>
            <numerusform>на %n лунок впереди вашего ближайшего шарика</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>на %n лунку позади вашего ближайшего шарика</numerusform>
            <numerusform>на %n лунки позади вашего ближайшего шарика</numerusform>
            <numerusform>на %n лунок позади вашего ближайшего шарика</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>в центральную лунку</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>домой, в лунку %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>на дорожку, %n лунка до дома</numerusform>
            <numerusform>на дорожку, %n лунки до дома</numerusform>
            <numerusform>на дорожку, %n лунок до дома</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>идёт %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>или в центральную лунку</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>сбивает %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 двигает шарик %3 (%2) на %n лунку, %4</numerusform>
            <numerusform>%1 двигает шарик %3 (%2) на %n лунки, %4</numerusform>
            <numerusform>%1 двигает шарик %3 (%2) на %n лунок, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 выводит шарик %3 (%2) из стартовой зоны, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>с кольцом</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>с квадратом</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>с треугольником</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>с крестом</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Не удалось прочитать журнал партий. Он перемещён в %1, начат новый журнал.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Не удаётся записывать партии в %1: %2. Игра продолжается.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Не удалось записать партию: %1. Игра продолжается.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 из %2 (%3)</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Доля побед игрока %1 со временем</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Нет партий</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Партии по длительности</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Записанных партий нет.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>Большинство партий длилось от %1 до %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Статистика Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Партии</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Доля побед</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Против: %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Игроки:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Уровень компьютера</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Сыграно мест</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Уровни компьютера</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Уровни компьютера:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Игрок на графике</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;График для:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Сбросить...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Не удалось прочитать журнал партий. Он перемещён в %1, начат новый журнал.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Не удаётся прочитать журнал партий: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, %2, победитель: %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Самая длинная партия: %1.
Самая короткая партия: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Завершённых партий пока нет.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Удалить все партии из журнала? Это действие нельзя отменить.</translation>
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
            <numerusform>%n партия завершена</numerusform>
            <numerusform>%n партии завершены</numerusform>
            <numerusform>%n партий завершено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n прервана</numerusform>
            <numerusform>%n прерваны</numerusform>
            <numerusform>%n прервано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>Доля побед %1: %2 в партиях первого дня и %3 во всех партиях за %n день.</numerusform>
            <numerusform>Доля побед %1: %2 в партиях первого дня и %3 во всех партиях за %n дня.</numerusform>
            <numerusform>Доля побед %1: %2 в партиях первого дня и %3 во всех партиях за %n дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Выбор игрока</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>Сервер %1 не принял этот адрес и пароль.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Для %1 нет XMPP-сервера.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>Сервер %1 не предлагает зашифрованного соединения, поэтому Tarko не входит.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>Сервер %1 не смог подтвердить, кто он: его сертификату нет доверия.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>По адресу %1 никто не отвечает.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Соединение с %1 потеряно.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Сервер этой учётной записи не предлагает комнат для чата.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>Комната этого стола впускает только приглашённых игроков.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>По этому адресу нет стола.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>В этой комнате уже есть участник с этим именем.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Комната по этому адресу уже существует.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Эта комната скрывает, кто в ней находится, поэтому стол в ней собраться не может.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>Вход в комнату не разрешён.</translation>
    </message>
</context>
</TS>
