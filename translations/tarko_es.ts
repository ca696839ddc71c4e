<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>el dado muestra %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>puesto %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>la última jugada del ordenador</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Izquierda y Derecha ofrecen las canicas que pueden moverse, Intro mueve una</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Tirar el dado</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>Acerca de Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Versión %2</translation>
    </message>
</context>
<context>
    <name>CSetDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 jugadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 jugadores</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Mármol</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Jugador 1  Nombre:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Jugador 2  Nombre:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Jugador 3  Nombre:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Jugador 4  Nombre:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>N.º de jugadores</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Haz clic en la canica para cambiar el color del jugador.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Tamaño del tablero</translation>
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
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Color del jugador %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>El jugador %1 es humano</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>El jugador %1 es el ordenador</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Nivel del jugador %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Opciones de Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>La ventana de %1 × %2 no cabe en esta pantalla, que tiene %3 × %4 libres.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>La ventana de %1 × %2 ocupa %3 × %4 píxeles en esta pantalla escalada al %5 %, que tiene %6 × %7 libres.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Canicas marcadas</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>No se pudo guardar la partida: %1 (%2).

Puedes seguir jugando, pero si no se logra guardar más adelante, esta partida no volverá cuando Tarko se inicie de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>Partida en &amp;red</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morada</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Te damos la bienvenida a Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>¿Abandonar esta partida?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>¡No puedes mover esa canica!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Esta canica puede ir al agujero central.
¿Ir al agujero central?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>¡¡%1 gana!! ¡¡¡Gran partida!!!
¿Jugar otra partida?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 gana. ¡Buena partida!
¿Jugar otra partida?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Cambiar el número de jugadores requiere empezar una partida nueva.
¿Empezar una partida nueva?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>No se pudo leer la partida guardada.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 no puede mover. Turno de %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>imagen: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Ayuda de Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Volver a la página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avanzar de nuevo (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Jugador</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Ese puesto lo juega otra máquina.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>No es el turno de ese puesto.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>La partida no está esperando eso.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Esa canica no puede moverse.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Solo el anfitrión puede empezar una partida o cambiar las opciones.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>El secreto del dado no coincide con su compromiso.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Ninguna tirada espera ese mensaje del dado.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>El mensaje es demasiado grande.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Eso no es un mensaje de este juego.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>La otra máquina usa otra versión de Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>El código de acceso no es correcto.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La mesa está llena.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>La otra máquina ha tardado demasiado en responder.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Ese mensaje del dado pertenece a una ronda anterior del dado.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Desde este ordenador llegaron demasiados códigos de acceso incorrectos. Espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>La partida de este ordenador difería una y otra vez de la del anfitrión, así que este ordenador ha sido retirado de la mesa.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Esta máquina ha hecho esperar demasiado una tirada del dado y se la considera ausente; el ordenador pasa a jugar sus puestos hasta el final de esta partida.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Abrir una mesa</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Unirse a una mesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Elige quién juega cada puesto, abre la mesa y da a los demás su código de acceso.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>N.º de jugadores:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Una persona aquí</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Otra máquina</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Puesto %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir mesa</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>En la mesa:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Los puestos que nadie ha ocupado los juega el ordenador en el nivel Clásico.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Mesas en esta red:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>No se ha encontrado ninguna mesa. Las mesas se encuentran cuando avahi-daemon está en marcha; siempre puedes escribir la dirección.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código de acceso:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Nombre de este ordenador:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Puestos que ocupar:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Nombre %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Solo observar (sin ocupar puesto)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>No se pudo abrir la mesa en el puerto %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>El código de acceso tiene seis letras y cifras.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, puerto %2: %n puesto libre</numerusform>
            <numerusform>%1, puerto %2: %n puestos libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Cerrar mesa</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código de acceso: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>La mesa está abierta en el puerto %1. Los demás necesitan la dirección de este ordenador, el puerto y el código de acceso.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>La mesa se anuncia en la red local.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>La mesa no se anuncia: no hay ningún avahi-daemon en marcha. Los demás pueden escribir igualmente la dirección de este ordenador.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Dejar la mesa</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (este ordenador)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 observa</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 juega %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>En la mesa. Esperando a que el anfitrión empiece la partida.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Observando. Esperando a que el anfitrión empiece la partida.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>No se pudo conectar con %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>El anfitrión ha cerrado la mesa: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Este ordenador no tiene ninguna dirección a la que puedan llegar los demás.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Direcciones de este ordenador: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 ha dejado la mesa.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ha vuelto a la mesa.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Esperando a %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>El ordenador juega ya por %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 vuelve a jugar.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Se ha perdido la conexión con la mesa.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>La partida se conserva aquí: el ordenador juega los puestos de los demás ordenadores y puedes seguir jugando.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Turno de %1, en este ordenador.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Turno de %1, en otro ordenador.</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Durante una partida en red, solo el anfitrión puede empezar una partida nueva o cambiar las opciones.</translation>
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
        <translation>%1, canica %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>la canica %3 (%2) de %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>esperando en la zona de salida</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>en el agujero central</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>en casa, agujero %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>en la pista, a %n agujero de casa</numerusform>
            <numerusform>en la pista, a %n agujeros de casa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n agujero por delante de tu canica más cercana</numerusform>
            <numerusform>%n agujeros por delante de tu canica más cercana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n agujero por detrás de tu canica más cercana</numerusform>
            <numerusform>%n agujeros por detrás de tu canica más cercana</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>al agujero central</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>a casa, al agujero %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>a la pista, a %n agujero de casa</numerusform>
            <numerusform>a la pista, a %n agujeros de casa</numerusform>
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
        <translation>o al agujero central</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>captura %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 mueve la canica %3 (%2) %n agujero, %4</numerusform>
            <numerusform>%1 mueve la canica %3 (%2) %n agujeros, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 saca la canica %3 (%2) de la zona de salida, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un anillo</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un cuadrado</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con un triángulo</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>con una cruz</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>No se pudo leer el registro de partidas. Se ha movido a %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>No se pueden registrar partidas en %1: %2. La partida continúa.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>No se pudo registrar una partida: %1. La partida continúa.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 de %2 (%3)</translation>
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
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Porcentaje de victorias de %1 a lo largo del tiempo</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Sin partidas</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Partidas por duración</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>No hay partidas registradas.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>La mayoría de las partidas duraron de %1 a %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Estadísticas de Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contra %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jugadores:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Puestos jugados</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Niveles del ordenador</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Niveles del ordenador:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Jugador que muestra el gráfico</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Gráfico de:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>No se pudo leer el registro de partidas. Se ha movido a %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>No se puede leer el registro de partidas: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, el %2, ganada por %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Partida más larga: %1.
Partida más corta: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Aún no hay partidas terminadas.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>¿Quitar todas las partidas del registro? No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>games finished, abandoned</comment>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n games finished</source>
        <comment>statistics</comment>
        <translation>
            <numerusform>%n partida terminada</numerusform>
            <numerusform>%n partidas terminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n abandonada</numerusform>
            <numerusform>%n abandonadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 ganó el %2 de las partidas del primer día y el %3 de todas las partidas en %n día.</numerusform>
            <numerusform>%1 ganó el %2 de las partidas del primer día y el %3 de todas las partidas en %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Elige un jugador</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>El servidor %1 no ha aceptado esta dirección y esta contraseña.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>No hay ningún servidor XMPP para %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>El servidor %1 no ofrece ninguna conexión cifrada, así que Tarko no inicia sesión.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>El servidor %1 no ha podido demostrar quién es: su certificado no es de confianza.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Nada responde en %1.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Se ha perdido la conexión con %1.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Tu servidor no ofrece salas de chat.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>La sala de esta mesa solo admite a jugadores invitados.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>No hay ninguna mesa en esta dirección.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Alguien en esta sala ya tiene este nombre.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Ya existe una sala en esta dirección.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Esta sala oculta quiénes son sus ocupantes, así que ninguna mesa puede reunirse en ella.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>La sala no te ha dejado entrar.</translation>
    </message>
</context>
</TS>
