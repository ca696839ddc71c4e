<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>o dado mostra %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>lugar %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>a última jogada do computador</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Esquerda e Direita oferecem as bolinhas que podem se mover, Enter move uma</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Rolar o dado</translation>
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
        <translation>Sobre o Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  Versão %2</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 jogadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 jogadores</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Mármore</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Jogador 1  Nome:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Jogador 2  Nome:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Jogador 3  Nome:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Jogador 4  Nome:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nº de jogadores</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Clique na bolinha para mudar a cor do jogador.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Tamanho</translation>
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
        <translation>Cor do jogador %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>O jogador %1 é humano</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>O jogador %1 é o computador</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Nível do jogador %1</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Opções do Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>A janela de %1 × %2 não cabe nesta tela, que tem %3 × %4 livres.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>A janela de %1 × %2 ocupa %3 × %4 pixels nesta tela com escala de %5 %, que tem %6 × %7 livres.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Bolinhas marcadas</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Não foi possível salvar seu jogo: %1 (%2).

Você pode continuar jogando, mas, se nenhum salvamento posterior der certo, este jogo não voltará quando o Tarko for aberto novamente.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>&amp;Jogo em rede</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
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
        <translation>amarela</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxa</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preta</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Boas-vindas ao Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Boa sorte!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Abandonar este jogo?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Você não pode mover essa bolinha!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Esta bolinha pode ir para o buraco central.
Ir para o buraco central?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 venceu!! Ótimo jogo!!!
Jogar outra vez?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 venceu. Bom jogo!
Jogar outra vez?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Mudar o número de jogadores exige começar um novo jogo.
Começar um novo jogo?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>Não foi possível ler o jogo salvo.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 não pode jogar. Vez de %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>imagem</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>imagem: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Ajuda do Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Voltar à página anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avançar de novo (Alt+Direita)</translation>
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
        <translation>Jogador</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Esse lugar é jogado por outro computador.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Não é a vez desse lugar.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>O jogo não está esperando isso.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Essa bolinha não pode se mover.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Só o anfitrião pode começar um jogo ou mudar as opções.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>O segredo do dado não confere com o compromisso dele.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Nenhuma rolada está esperando essa mensagem do dado.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>A mensagem é grande demais.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Essa não é uma mensagem deste jogo.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>O outro computador roda outra versão do Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>O código de acesso não está correto.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>A mesa está cheia.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>O outro computador demorou demais para responder.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Essa mensagem do dado é de uma rodada anterior do dado.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Vieram códigos de acesso errados demais deste computador. Espere um minuto e tente de novo.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>O jogo deste computador divergiu várias vezes do jogo do anfitrião, e por isso este computador foi desconectado da mesa.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Este computador deixou uma rolada do dado esperando tempo demais e foi considerado ausente; pelo resto deste jogo, o computador joga nos lugares dele.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Abrir uma mesa</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Entrar numa mesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Escolha quem joga em cada lugar, abra a mesa e passe aos outros o código de acesso dela.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Nº de jogadores:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Uma pessoa aqui</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Outro computador</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>O computador</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Lugar %1:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir mesa</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>Na mesa:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Os lugares que ninguém ocupou são jogados pelo computador no nível Clássico.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Mesas nesta rede:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Nenhuma mesa encontrada. As mesas são encontradas quando o avahi-daemon está rodando; você sempre pode digitar o endereço.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código de acesso:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Nome deste computador:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Lugares a ocupar:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Nome %1:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Só assistir (sem ocupar lugar)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>Não foi possível abrir a mesa na porta %1: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>O código de acesso tem seis caracteres, entre letras e dígitos.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, porta %2: %n lugar livre</numerusform>
            <numerusform>%1, porta %2: %n lugares livres</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Fechar mesa</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código de acesso: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>A mesa está aberta na porta %1. Os outros precisam do endereço deste computador, da porta e do código de acesso.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>A mesa está anunciada na rede local.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>A mesa não está anunciada: o avahi-daemon não está rodando. Os outros ainda podem digitar o endereço deste computador.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Sair da mesa</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (este computador)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 assiste</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 joga por %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>Na mesa. Esperando o anfitrião começar o jogo.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Assistindo. Esperando o anfitrião começar o jogo.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Não foi possível conectar a %1: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>O anfitrião fechou a mesa: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Este computador não tem um endereço que os outros possam alcançar.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Endereços deste computador: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Recusado: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 saiu da mesa.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 voltou à mesa.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>Esperando %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>O computador joga por %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 joga de novo.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>A conexão com a mesa foi perdida.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>O jogo continua aqui: o computador joga nos lugares dos outros computadores, e você pode continuar jogando.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Vez de %1, neste computador.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Vez de %1, em outro computador.</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Durante um jogo em rede, só o anfitrião pode começar um novo jogo ou mudar as opções.</translation>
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
        <translation>%1, bolinha %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>a bolinha %3 (%2) de %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>esperando na área de saída</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>no buraco central</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>em casa, buraco %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>na pista, a %n buraco de casa</numerusform>
            <numerusform>na pista, a %n buracos de casa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n buraco à frente da sua bolinha mais próxima</numerusform>
            <numerusform>%n buracos à frente da sua bolinha mais próxima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n buraco atrás da sua bolinha mais próxima</numerusform>
            <numerusform>%n buracos atrás da sua bolinha mais próxima</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>para o buraco central</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>para casa, no buraco %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>para a pista, a %n buraco de casa</numerusform>
            <numerusform>para a pista, a %n buracos de casa</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>vai %1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>ou para o buraco central</translation>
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
            <numerusform>%1 move a bolinha %3 (%2) %n buraco, %4</numerusform>
            <numerusform>%1 move a bolinha %3 (%2) %n buracos, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 tira a bolinha %3 (%2) da área de saída, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>com um anel</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>com um quadrado</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>com um triângulo</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>com uma cruz</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Não foi possível ler o registro de partidas. Ele foi movido para %1 e um novo registro foi iniciado.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Não é possível registrar partidas em %1: %2. O jogo continua.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Não foi possível registrar uma partida: %1. O jogo continua.</translation>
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
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Mestre</translation>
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
        <translation>Porcentagem de vitórias de %1 ao longo do tempo</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Nenhuma partida</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Partidas por duração</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Nenhuma partida registrada.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>A maioria das partidas durou de %1 a %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Estatísticas do Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Porcentagem de vitórias</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contra %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jogadores:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Lugares jogados</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Níveis do computador</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Níveis do computador:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Jogador mostrado no gráfico</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Gráfico de:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Redefinir...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>Não foi possível ler o registro de partidas. Ele foi movido para %1 e um novo registro foi iniciado.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>Não é possível ler o registro de partidas: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, em %2, vencida por %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Partida mais longa: %1.
Partida mais curta: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Ainda não há partidas terminadas.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Remover todas as partidas do registro? Isso não pode ser desfeito.</translation>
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
            <numerusform>%1 venceu %2 das partidas do primeiro dia e %3 de todas as partidas em %n dia.</numerusform>
            <numerusform>%1 venceu %2 das partidas do primeiro dia e %3 de todas as partidas em %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Escolha um jogador</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>O servidor %1 não aceitou este endereço e esta senha.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Não existe servidor XMPP para %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>O servidor %1 não oferece conexão criptografada, por isso o Tarko não entra.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>O servidor %1 não conseguiu provar quem é: o certificado dele não é confiável.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Nada responde em %1.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>A conexão com %1 foi perdida.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Seu servidor não oferece salas de bate-papo.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>A sala desta mesa só admite jogadores convidados.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Não há nenhuma mesa neste endereço.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Alguém nesta sala já tem este nome.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Já existe uma sala neste endereço.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Esta sala esconde quem são seus ocupantes, por isso nenhuma mesa pode se reunir nela.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>A sala não deixou você entrar.</translation>
    </message>
</context>
</TS>
