<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>サイコロの目は%1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>%1番席</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>コンピューターの最後の手</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>盤</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>左右キーで動かせるビー玉を選び、Enterキーで動かします</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>サイコロを振る</translation>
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
        <translation>Tarkoについて</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>無断転載を禁じます。</translation>
    </message>
    <message>
        <source>%1  -  Version %2</source>
        <comment>the about box: %1 the game&apos;s name, %2 its version number</comment>
        <translation>%1  -  バージョン %2</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2人</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3人</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4人</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>木の盤</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>大理石の盤</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>青い盤</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>プレイヤー1  名前：</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>プレイヤー2  名前：</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>プレイヤー3  名前：</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>プレイヤー4  名前：</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>プレイヤー数</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>ビー玉をクリックすると、そのプレイヤーのビー玉の色が変わります。</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>速さ：</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>盤の大きさ</translation>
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
        <translation>言語：</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>プレイヤー%1の色</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>プレイヤー%1は人間</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>プレイヤー%1はCPU</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>つよい</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>たつじん</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>プレイヤー%1の強さ</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>速い</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Tarkoのオプション</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>%1 × %2 のウィンドウはこの画面に収まりません（空きは %3 × %4）。</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>%1 × %2 のウィンドウは、拡大率 %5 % のこの画面で %3 × %4 ピクセルを占めます（空きは %6 × %7）。</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>ビー玉にマーク</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを開けませんでした。</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>ゲームを保存できませんでした：%1（%2）。

このまま遊べますが、後の保存が成功しない限り、次にTarkoを起動したときこのゲームは戻りません。</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>統計(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>ネットワーク対戦(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Tarkoへようこそ</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>がんばって！</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>このゲームをやめますか？</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>そのビー玉は動かせません！</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>このビー玉は中央の穴に入ることができます。
中央の穴に入れますか？</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1の勝ち！！すばらしいゲームでした！！！
もう一度遊びますか？</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1の勝ち。よいゲームでした！
もう一度遊びますか？</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>プレイヤー数を変えるには新しいゲームを始める必要があります。
新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>保存したゲームを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>%1の番です。</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1は動かせません。%2の番です。</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>画像：%1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Tarkoヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>前のページに戻る（Alt+←）</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>進む（Alt+→）</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>プレイヤー</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>その席は別のPCが受け持っています。</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>その席の番ではありません。</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>ゲームはそれを待っていません。</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>そのビー玉は動かせません。</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>ゲームを始めたりオプションを変えたりできるのはホストだけです。</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>サイコロの秘密の値が、先に約束した値と一致しません。</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>そのサイコロのメッセージを待っているサイコロ振りはありません。</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>メッセージが大きすぎます。</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>このゲームのメッセージではありません。</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>相手のPCでは別のバージョンのTarkoが動いています。</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>参加コードが正しくありません。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>テーブルは満席です。</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>相手のPCの応答に時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>そのサイコロのメッセージは、以前のサイコロ振りのものです。</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>このPCから間違った参加コードが多すぎます。1分待ってからもう一度試してください。</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>このPCのゲームがホストのゲームと何度も食い違ったため、テーブルから外されました。</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>このPCがサイコロ振りを長く待たせすぎたため、退出したものとみなされました。このゲームの残りは、このPCの席をCPUが受け持ちます。</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>ネットワーク対戦</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>テーブルを開く</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>テーブルに参加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>各席で誰が遊ぶかを選んでテーブルを開き、ほかの人に参加コードを伝えてください。</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>プレイヤー数：</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>ここにいる人</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>別のPC</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>%1番席：</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>強さ：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>テーブルを開く</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>テーブルの参加者：</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>誰も着いていない席は、CPUが「ふつう」の強さで遊びます。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>このネットワークのテーブル：</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>テーブルが見つかりません。テーブルはavahi-daemonが動いているときに見つかります。アドレスはいつでも入力できます。</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>参加コード：</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>このPCの名前：</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>着く席の数：</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>名前%1：</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>観戦のみ（席に着かない）</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>ポート%1でテーブルを開けませんでした：%2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>参加コードは英字と数字の6文字です。</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1、ポート%2：空席 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>テーブルを閉じる</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>参加コード：%1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>テーブルをポート%1で開きました。ほかの人には、このPCのアドレス、ポート、参加コードが必要です。</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>テーブルはローカルネットワークに公開されています。</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>テーブルは公開されていません：avahi-daemonが動いていません。それでも、ほかの人はこのPCのアドレスを入力できます。</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>テーブルを離れる</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1（このPC）</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1は観戦中</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1でプレイ：%2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>%1に接続しています...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>テーブルに着きました。ホストがゲームを始めるのを待っています。</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>観戦中です。ホストがゲームを始めるのを待っています。</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>%1に接続できませんでした：%2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>ホストがテーブルを閉じました：%1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>このPCには、ほかのPCから届くアドレスがありません。</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>このPCのアドレス：%1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>拒否されました：%1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1がテーブルを離れました。</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1がテーブルに戻りました。</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>%1を待っています... %2 秒</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>CPUが%1の代わりに遊びます。</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1が再びプレイします。</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>テーブルとの接続が切れました。</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>ゲームはこのPCに残ります：ほかのPCの席はCPUが遊ぶので、このまま続けられます。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>%1の番です（このPC）。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>%1の番です（別のPC）。</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>ネットワーク対戦中は、新しいゲームを始めたりオプションを変えたりできるのはホストだけです。</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>, </source>
        <comment>separates the parts of a marble&apos;s description</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1, %2 marble %3</source>
        <comment>screen reader: %1 the player&apos;s name, %2 a colour, %3 the marble 1 to 4</comment>
        <translation>%1、%2のビー玉%3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>%1の%2のビー玉%3</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>スタート地点で待機中</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>中央の穴</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>ゴール、%2個中%1番目の穴</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>コース上、ゴールまで%n穴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>あなたの一番近いビー玉の%n穴先</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>あなたの一番近いビー玉の%n穴後ろ</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>中央の穴へ</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>ゴールへ、%2個中%1番目の穴</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>コースへ、ゴールまで%n穴</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1</source>
        <comment>screen reader, the offered move: %1 where it ends</comment>
        <translation>移動：%1</translation>
    </message>
    <message>
        <source>or to the center hole</source>
        <comment>screen reader, the offered move</comment>
        <translation>または中央の穴へ</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>%1を取る</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1が%2のビー玉%3を%n穴進める、%4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1が%2のビー玉%3をスタート地点から出す、%4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>輪のマーク付き</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>四角のマーク付き</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>三角のマーク付き</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>バツのマーク付き</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>対戦記録を読み込めませんでした。%1 に移動し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>%1 に対戦を記録できません：%2。ゲームはそのまま続きます。</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>対戦を記録できませんでした：%1。ゲームはそのまま続きます。</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>つよい</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>たつじん</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 / %2（%3）</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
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
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>%1 の勝率の推移</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>対戦なし</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>対戦時間の分布</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>記録された対戦はありません。</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>ほとんどの対戦は %1 から %2 でした。</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Tarko の統計</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>対戦数</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>対 CPU（%1）</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>プレイヤー(&amp;P)：</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>CPU の強さ</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>プレイした席</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>CPU の強さ</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>CPU の強さ(&amp;S)：</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>グラフに表示するプレイヤー</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>グラフ(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>リセット(&amp;R)...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>対戦記録を読み込めませんでした。%1 に移動し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>対戦記録を読み込めません：%1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1、%2、勝者 %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>最長の対戦：%1。
最短の対戦：%2。</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>終了した対戦はまだありません。</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>記録からすべての対戦を削除しますか？元に戻すことはできません。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>games finished, abandoned</comment>
        <translation>%1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n games finished</source>
        <comment>statistics</comment>
        <translation>
            <numerusform>終了した対戦 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>中断 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 の勝率は、初日の対戦で %2、全 %n 日間の全対戦で %3 です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>プレイヤーを選んでください</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>サーバー %1 はこのアドレスとパスワードを受け付けませんでした。</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>%1 の XMPP サーバーはありません。</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>サーバー %1 は暗号化された接続を提供していないため、Tarko はサインインしません。</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>サーバー %1 は身元を証明できませんでした：証明書が信頼されていません。</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>%1 から応答がありません。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>%1 との接続が切れました。</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>お使いのサーバーにはグループチャットのルームがありません。</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>このテーブルのルームには招待されたプレイヤーしか入れません。</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>このアドレスにテーブルはありません。</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>このルームには同じ名前の人がすでにいます。</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>このアドレスのルームはすでに存在します。</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>このルームは参加者を隠しているため、テーブルを開けません。</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>ルームに入れてもらえませんでした。</translation>
    </message>
</context>
</TS>
