<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>骰子点数为%1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>座位%1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>电脑的上一步</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>左右键选择可移动的弹珠，回车键移动它</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>掷骰子</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>关于 Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>保留所有权利。</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  版本 %2</translation>
    </message>
</context>
<context>
    <name>CSetDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 人</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 人</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 人</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>木质棋盘</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>大理石棋盘</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>蓝色棋盘</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>玩家1  名字：</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>玩家2  名字：</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>玩家3  名字：</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>玩家4  名字：</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>玩家人数</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>点击弹珠可更改该玩家的弹珠颜色。</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>棋盘大小</translation>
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
        <translation>语言：</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>玩家%1的颜色</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>玩家%1是真人</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>玩家%1是电脑</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>经典</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>强</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>专家</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>玩家%1的水平</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>原版</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>快速</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Tarko 选项</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>%1 × %2 的窗口放不进此屏幕（可用空间为 %3 × %4）。</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>%1 × %2 的窗口在缩放为 %5 % 的此屏幕上占 %3 × %4 像素（可用空间为 %6 × %7）。</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>弹珠标记</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>无法打开帮助。</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>无法保存游戏：%1（%2）。

你可以继续玩，但如果之后的保存也不成功，下次启动 Tarko 时这局游戏将不会恢复。</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>统计(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>联网对战(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>欢迎来到 Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>祝你好运！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>放弃这局游戏吗？</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>这颗弹珠不能移动！</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>这颗弹珠可以进入中心孔。
进入中心孔吗？</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1获胜！！这局太精彩了！！！
再玩一局吗？</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1获胜。打得不错！
再玩一局吗？</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>更改玩家人数需要开始新游戏。
开始新游戏吗？</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>无法读取已保存的游戏。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>轮到%1。</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1无法移动。轮到%2。</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>图片：%1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Tarko 帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>返回上一页（Alt+左）</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>再次前进（Alt+右）</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>玩家</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>该座位由另一台机器操作。</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>现在没有轮到该座位。</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>游戏当前并不在等待这一操作。</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>这颗弹珠不能移动。</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>只有主机可以开始游戏或更改选项。</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>骰子的秘密值与其承诺不符。</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>没有哪次掷骰在等待该骰子消息。</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>消息太大。</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>这不是本游戏的消息。</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>对方机器运行的是另一个版本的 Tarko。</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>加入码不正确。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>游戏桌已满。</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>对方机器太久没有应答。</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>该骰子消息属于更早的一轮掷骰。</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>来自本机的错误加入码太多。请等一分钟再试。</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>本机的对局一再与主机的不一致，本机已被移出游戏桌。</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>本机让一次掷骰等待过久，已被视为离开；本局余下的部分由电脑接替本机的座位。</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>联网对战</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>开设游戏桌</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>加入游戏桌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>选择每个座位由谁来玩，开设游戏桌，然后把加入码告诉其他人。</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>玩家人数：</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>这里的真人</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>另一台机器</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>座位%1：</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>水平：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>开设游戏桌</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>游戏桌上：</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>无人占用的座位由电脑以“经典”水平来玩。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>此网络上的游戏桌：</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>未找到游戏桌。avahi-daemon 运行时才能找到游戏桌；你随时可以输入地址。</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>加入码：</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>本机名称：</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>要占用的座位数：</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>名字%1：</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>仅观战（不占座位）</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>无法在端口%1上开设游戏桌：%2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>加入码由六个字母和数字组成。</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1，端口%2：%n 个空座位</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>关闭游戏桌</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>加入码：%1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>游戏桌已在端口%1上开设。其他人需要本机的地址、端口和加入码。</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>游戏桌已在局域网中公布。</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>游戏桌未公布：avahi-daemon 没有运行。其他人仍可输入本机的地址。</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>离开游戏桌</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1（本机）</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1在观战</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1上的玩家：%2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>正在连接%1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>已在游戏桌上。正在等待主机开始游戏。</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>正在观战。正在等待主机开始游戏。</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>无法连接%1：%2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>主机关闭了游戏桌：%1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>本机没有其他机器可以访问的地址。</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>本机地址：%1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1已离开游戏桌。</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1已回到游戏桌。</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>等待%1...%2 秒</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>现由电脑接替%1。</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1重新接手。</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>与游戏桌的连接已断开。</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>对局保留在本机：电脑接替其他机器的座位，你可以继续玩。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>轮到%1（在本机）。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>轮到%1（在其他机器）。</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>联网对战期间，只有主机可以开始新游戏或更改选项。</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>, </source>
        <comment>separates the parts of a marble&apos;s description</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1, %2 marble %3</source>
        <comment>screen reader: %1 the player&apos;s name, %2 a colour, %3 the marble 1 to 4</comment>
        <translation>%1，%2弹珠%3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>%1的%2弹珠%3</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>在起点区等待</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>在中心孔</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>已到家，第%1孔（共%2孔）</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>在跑道上，离家%n孔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>在你最近的弹珠前方%n孔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>在你最近的弹珠后方%n孔</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>进入中心孔</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>回家，进入第%1孔（共%2孔）</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>进入跑道，离家%n孔</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>移动：%1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>或进入中心孔</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>吃掉%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1将%2弹珠%3移动%n孔，%4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1将%2弹珠%3移出起点区，%4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>带圆环标记</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>带方块标记</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>带三角标记</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>带十字标记</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>无法读取对局记录。已将其移至 %1，并开始新的记录。</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>无法在 %1 中记录对局：%2。游戏继续进行。</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>无法记录一局游戏：%1。游戏继续进行。</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 / %2（%3）</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>%1 的胜率变化</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>没有对局</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>按时长统计对局</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>没有记录的对局。</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>大多数对局持续 %1 到 %2。</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Tarko 统计</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>对局</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜局</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>对阵电脑（%1）</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>玩家(&amp;P)：</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>电脑水平</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>参与座位</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>电脑水平</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>电脑水平(&amp;S)：</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>图表中显示的玩家</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>图表(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>重置(&amp;R)...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>无法读取对局记录。已将其移至 %1，并开始新的记录。</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>无法读取对局记录：%1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1，%2，胜者：%3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>最长对局：%1。
最短对局：%2。</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>还没有完成的对局。</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>要从记录中删除所有对局吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>games finished, abandoned</comment>
        <translation>%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n games finished</source>
        <comment>statistics</comment>
        <translation>
            <numerusform>已完成 %n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>中途放弃 %n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 在第一天的对局中胜率为 %2，在 %n 天的全部对局中胜率为 %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>请选择玩家</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>服务器 %1 未接受此地址和密码。</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>没有 %1 的 XMPP 服务器。</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>服务器 %1 不提供加密连接，因此 Tarko 不登录。</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>服务器 %1 无法证明自己的身份：其证书不受信任。</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>%1 没有任何响应。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>与 %1 的连接已断开。</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>你的服务器不提供群聊房间。</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>此游戏桌的房间只允许受邀玩家进入。</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>此地址没有游戏桌。</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>此房间中已有人使用这个名字。</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>此地址的房间已存在。</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>此房间隐藏了成员的身份，因此无法在其中开设游戏桌。</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>房间未允许你进入。</translation>
    </message>
</context>
</TS>
