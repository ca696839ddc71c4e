<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>the die shows %1</source>
        <translation>le dé indique %1</translation>
    </message>
    <message>
        <source>seat %1</source>
        <comment>a seat&apos;s name label</comment>
        <translation>place %1</translation>
    </message>
    <message>
        <source>the last computer move</source>
        <translation>le dernier coup de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the game board</comment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Left and Right offer the marbles that can move, Enter moves one</source>
        <comment>the arrow keys and the Enter key</comment>
        <translation>Gauche et Droite proposent les billes jouables, Entrée en déplace une</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Roll Die</source>
        <translation>Lancer le dé</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tarko</source>
        <translation>À propos de Tarko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 joueurs</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 joueurs</translation>
    </message>
    <message>
        <source>Wooden Board</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Marble Board</source>
        <translation>Marbre</translation>
    </message>
    <message>
        <source>Blue Board</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Player 1     Name:</source>
        <translation>Joueur 1  Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Player 2     Name:</source>
        <translation>Joueur 2  Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Player 3     Name:</source>
        <translation>Joueur 3  Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Player 4     Name:</source>
        <translation>Joueur 4  Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>To change a player&apos;s marble color, click the marble.</source>
        <translation>Cliquez sur la bille pour changer la couleur du joueur.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Rythme&#xa0;:</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Taille du plateau</translation>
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
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Player %1 color</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Couleur du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 is a person</source>
        <comment>screen reader&apos;s name of a Human button</comment>
        <translation>Le joueur %1 est humain</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <comment>screen reader&apos;s name of a Computer button</comment>
        <translation>Le joueur %1 est l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>computer skill</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>computer skill</comment>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>computer skill</comment>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>computer skill</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Player %1 skill</source>
        <comment>screen reader&apos;s name</comment>
        <translation>Niveau du joueur %1</translation>
    </message>
    <message>
        <source>As designed</source>
        <comment>pace</comment>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>Quick</source>
        <comment>pace</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Tarko Options</source>
        <translation>Options de Tarko</translation>
    </message>
    <message>
        <source>The %1 x %2 window does not fit on this screen, which has %3 x %4 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels</comment>
        <translation>La fenêtre de %1 × %2 ne tient pas sur cet écran, qui a %3 × %4 de libre.</translation>
    </message>
    <message>
        <source>The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has %6 x %7 free.</source>
        <comment>tooltip of a board size that does not fit; sizes in pixels, %5 a percentage</comment>
        <translation>La fenêtre de %1 × %2 occupe %3 × %4 pixels sur cet écran mis à l&apos;échelle à %5&#x202f;%, qui a %6 × %7 de libre.</translation>
    </message>
    <message>
        <source>Marks on marbles</source>
        <translation>Billes marquées</translation>
    </message>
</context>
<context>
    <name>CTarkoDlg</name>
    <message>
        <source>Help contents</source>
        <comment>help menu</comment>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>help menu</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>Your game could not be saved: %1 (%2).

You can play on, but unless a later save succeeds, this game will not come back when Tarko starts again.</source>
        <comment>%1 is the system&apos;s reason, %2 the file&apos;s path</comment>
        <translation>Votre partie n&apos;a pas pu être enregistrée&#xa0;: %1 (%2).

Vous pouvez continuer à jouer, mais si aucun enregistrement ultérieur ne réussit, cette partie ne sera pas reprise au prochain lancement de Tarko.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>help menu</comment>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Network game</source>
        <comment>help menu</comment>
        <translation>Partie en &amp;réseau</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violette</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Welcome to Tarko</source>
        <comment>status line, before the first game</comment>
        <translation>Bienvenue dans Tarko</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <comment>status line as a new game begins</comment>
        <translation>Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>status line when no new game follows a win</comment>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Quit this game?</source>
        <comment>question on New Game during a game</comment>
        <translation>Abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>You can&apos;t move that marble!</source>
        <comment>warning when a player clicks a marble that cannot move</comment>
        <translation>Vous ne pouvez pas déplacer cette bille&#xa0;!</translation>
    </message>
    <message>
        <source>This marble can go to the center hole.
Go to the center hole?</source>
        <comment>question when a marble ends its move on its gate</comment>
        <translation>Cette bille peut aller dans le trou central.
Aller dans le trou central&#xa0;?</translation>
    </message>
    <message>
        <source>%1 wins!! Great game!!!
Play another game?</source>
        <comment>a person has won; %1 is the player&apos;s name</comment>
        <translation>%1 gagne&#xa0;!! Superbe partie&#xa0;!!!
Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 wins. Good game!
Play another game?</source>
        <comment>a computer seat has won; %1 is the player&apos;s name</comment>
        <translation>%1 gagne. Belle partie&#xa0;!
Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Changing the number of players requires starting a new game.
Start a new game?</source>
        <comment>question when the options change the number of players during a game</comment>
        <translation>Changer le nombre de joueurs impose une nouvelle partie.
Commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <comment>status line when the game kept from last time is damaged</comment>
        <translation>La partie enregistrée n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <comment>status line; %1 is the player&apos;s name</comment>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>%1 can&apos;t move. %2&apos;s turn.</source>
        <comment>status line; %1 is the player who cannot move, %2 the next player</comment>
        <translation>%1 ne peut pas jouer. Au tour de %2.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>picture: %1</source>
        <translation>image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Tarko Help</source>
        <translation>Aide de Tarko</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back to the page shown before (Alt+Left)</source>
        <translation>Revenir à la page précédente (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avancer de nouveau (Alt+Droite)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Player</source>
        <comment>the first seat&apos;s default name, shown until the player types a name of their own; the other seats&apos; default names are names and stay as they are</comment>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>NetRefusal</name>
    <message>
        <source>That seat is played by another machine.</source>
        <translation>Cette place est jouée par une autre machine.</translation>
    </message>
    <message>
        <source>It is not that seat&apos;s turn.</source>
        <translation>Ce n&apos;est pas au tour de cette place.</translation>
    </message>
    <message>
        <source>The game is not waiting for that.</source>
        <translation>La partie n&apos;attend pas cela.</translation>
    </message>
    <message>
        <source>That marble cannot move.</source>
        <translation>Cette bille ne peut pas se déplacer.</translation>
    </message>
    <message>
        <source>Only the host can start a game or change the options.</source>
        <translation>Seul l&apos;hôte peut commencer une partie ou changer les options.</translation>
    </message>
    <message>
        <source>The die secret does not match its commitment.</source>
        <translation>Le secret du dé ne correspond pas à son engagement.</translation>
    </message>
    <message>
        <source>No roll is waiting for that die message.</source>
        <translation>Aucun lancer n&apos;attend ce message de dé.</translation>
    </message>
    <message>
        <source>The message is too large.</source>
        <translation>Le message est trop grand.</translation>
    </message>
    <message>
        <source>That is not a message of this game.</source>
        <translation>Ce n&apos;est pas un message de ce jeu.</translation>
    </message>
    <message>
        <source>The other machine runs another version of Tarko.</source>
        <translation>L&apos;autre machine utilise une autre version de Tarko.</translation>
    </message>
    <message>
        <source>The join code is not right.</source>
        <translation>Le code d&apos;accès n&apos;est pas le bon.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La table est complète.</translation>
    </message>
    <message>
        <source>The other machine took too long to answer.</source>
        <translation>L&apos;autre machine a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>That die message belongs to an earlier die round.</source>
        <translation>Ce message de dé appartient à un lancer précédent.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came from this computer. Wait a minute and try again.</source>
        <translation>Trop de codes d&apos;accès erronés sont venus de cet ordinateur. Attendez une minute et réessayez.</translation>
    </message>
    <message>
        <source>This computer&apos;s game kept differing from the host&apos;s and was let go.</source>
        <translation>La partie de cet ordinateur différait sans cesse de celle de l&apos;hôte&#xa0;; cet ordinateur a donc été retiré de la table.</translation>
    </message>
    <message>
        <source>This machine kept a roll of the die waiting too long and was taken as gone; the computer plays its seats for the rest of this game.</source>
        <translation>Cette machine a fait attendre un lancer de dé trop longtemps et a été considérée comme absente&#xa0;; l&apos;ordinateur prend ses places jusqu&apos;à la fin de cette partie.</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose who plays each seat, open the table, and give the others its join code.</source>
        <translation>Choisissez qui joue à chaque place, ouvrez la table et donnez aux autres son code d&apos;accès.</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Nombre de joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>A person here</source>
        <translation>Une personne ici</translation>
    </message>
    <message>
        <source>Another machine</source>
        <translation>Une autre machine</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>Seat %1:</source>
        <translation>Place %1&#xa0;:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Ouvrir la table</translation>
    </message>
    <message>
        <source>At the table:</source>
        <translation>À la table&#xa0;:</translation>
    </message>
    <message>
        <source>Seats nobody has taken are played by the computer at Classic skill.</source>
        <translation>Les places que personne n&apos;a prises sont jouées par l&apos;ordinateur au niveau Classique.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Tables on this network:</source>
        <translation>Tables sur ce réseau&#xa0;:</translation>
    </message>
    <message>
        <source>No table found. Tables are found when avahi-daemon runs; you can always type the address.</source>
        <translation>Aucune table trouvée. Les tables sont trouvées quand avahi-daemon tourne&#xa0;; vous pouvez toujours saisir l&apos;adresse.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>This computer&apos;s name:</source>
        <translation>Nom de cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Seats to take:</source>
        <translation>Places à prendre&#xa0;:</translation>
    </message>
    <message>
        <source>Name %1:</source>
        <translation>Nom %1&#xa0;:</translation>
    </message>
    <message>
        <source>Watch only (take no seat)</source>
        <translation>Observer seulement (sans prendre de place)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>The table could not be opened on port %1: %2</source>
        <translation>La table n&apos;a pas pu être ouverte sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The join code has six letters and digits.</source>
        <translation>Le code d&apos;accès compte six lettres et chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, port %2&#xa0;: %n place libre</numerusform>
            <numerusform>%1, port %2&#xa0;: %n places libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Close Table</source>
        <translation>Fermer la table</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Code d&apos;accès&#xa0;: %1</translation>
    </message>
    <message>
        <source>The table is open on port %1. The others need this computer&apos;s address, the port and the join code.</source>
        <translation>La table est ouverte sur le port %1. Les autres ont besoin de l&apos;adresse de cet ordinateur, du port et du code d&apos;accès.</translation>
    </message>
    <message>
        <source>The table is announced on the local network.</source>
        <translation>La table est annoncée sur le réseau local.</translation>
    </message>
    <message>
        <source>The table is not announced: no avahi-daemon runs. The others can still type this computer&apos;s address.</source>
        <translation>La table n&apos;est pas annoncée&#xa0;: avahi-daemon ne tourne pas. Les autres peuvent quand même saisir l&apos;adresse de cet ordinateur.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Quitter la table</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (cet ordinateur)</translation>
    </message>
    <message>
        <source>%1 watches</source>
        <translation>%1 observe</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 joue %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>At the table. Waiting for the host to start the game.</source>
        <translation>À la table. En attente du lancement de la partie par l&apos;hôte.</translation>
    </message>
    <message>
        <source>Watching. Waiting for the host to start the game.</source>
        <translation>Vous observez. En attente du lancement de la partie par l&apos;hôte.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Impossible de se connecter à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The host closed the table: %1</source>
        <translation>L&apos;hôte a fermé la table&#xa0;: %1</translation>
    </message>
    <message>
        <source>This computer has no address that others can reach.</source>
        <translation>Cet ordinateur n&apos;a aucune adresse que les autres peuvent joindre.</translation>
    </message>
    <message>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adresses de cet ordinateur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 has left the table.</source>
        <translation>%1 a quitté la table.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 est de retour à la table.</translation>
    </message>
    <message>
        <source>Waiting for %1... %2 s</source>
        <translation>En attente de %1... %2 s</translation>
    </message>
    <message>
        <source>The computer plays for %1 now.</source>
        <translation>L&apos;ordinateur joue désormais pour %1.</translation>
    </message>
    <message>
        <source>%1 plays again.</source>
        <translation>%1 joue de nouveau.</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>La connexion avec la table a été perdue.</translation>
    </message>
    <message>
        <source>The game is kept here: the computer plays the seats of the other computers, and you can play on.</source>
        <translation>La partie est gardée ici&#xa0;: l&apos;ordinateur joue les places des autres ordinateurs, et vous pouvez continuer à jouer.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at this computer.</source>
        <translation>Au tour de %1 (cet ordinateur).</translation>
    </message>
    <message>
        <source>%1&apos;s turn, at another computer.</source>
        <translation>Au tour de %1 (autre ordinateur).</translation>
    </message>
    <message>
        <source>Only the host can start a new game or change the options during a network game.</source>
        <translation>Pendant une partie en réseau, seul l&apos;hôte peut commencer une nouvelle partie ou changer les options.</translation>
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
        <translation>%1, bille %3 (%2)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 marble %3</source>
        <comment>screen reader, the marble captured: %1 its player&apos;s name, %2 its colour</comment>
        <translation>la bille %3 (%2) de %1</translation>
    </message>
    <message>
        <source>waiting in the start area</source>
        <comment>screen reader: where a marble is</comment>
        <translation>attend dans la zone de départ</translation>
    </message>
    <message>
        <source>in the center hole</source>
        <comment>screen reader: where a marble is</comment>
        <translation>dans le trou central</translation>
    </message>
    <message>
        <source>home, hole %1 of %2</source>
        <comment>screen reader: where a marble is</comment>
        <translation>à la maison, trou %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>sur la piste, à %n trou de la maison</numerusform>
            <numerusform>sur la piste, à %n trous de la maison</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n trou devant votre bille la plus proche</numerusform>
            <numerusform>%n trous devant votre bille la plus proche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n trou derrière votre bille la plus proche</numerusform>
            <numerusform>%n trous derrière votre bille la plus proche</numerusform>
        </translation>
    </message>
    <message>
        <source>to the center hole</source>
        <comment>screen reader: where a move ends</comment>
        <translation>dans le trou central</translation>
    </message>
    <message>
        <source>home, to hole %1 of %2</source>
        <comment>screen reader: where a move ends</comment>
        <translation>à la maison, au trou %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>sur la piste, à %n trou de la maison</numerusform>
            <numerusform>sur la piste, à %n trous de la maison</numerusform>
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
        <translation>ou dans le trou central</translation>
    </message>
    <message>
        <source>captures %1</source>
        <comment>screen reader: %1 the marble captured</comment>
        <translation>capture %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 avance la bille %3 (%2) de %n trou, %4</numerusform>
            <numerusform>%1 avance la bille %3 (%2) de %n trous, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moves %2 marble %3 out of the start area %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %4 where it ends</comment>
        <translation>%1 sort la bille %3 (%2) de la zone de départ, %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, ...)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>with a ring</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>avec un anneau</translation>
    </message>
    <message>
        <source>with a square</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>avec un carré</translation>
    </message>
    <message>
        <source>with a triangle</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>avec un triangle</translation>
    </message>
    <message>
        <source>with a cross</source>
        <comment>screen reader: the mark on a marble</comment>
        <translation>avec une croix</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être lu. Il a été déplacé vers %1 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>Games cannot be recorded in %1: %2. Play goes on.</source>
        <translation>Impossible d&apos;enregistrer les parties dans %1&#xa0;: %2. La partie continue.</translation>
    </message>
    <message>
        <source>A game could not be recorded: %1. Play goes on.</source>
        <translation>Une partie n&apos;a pas pu être enregistrée&#xa0;: %1. La partie continue.</translation>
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
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 sur %2 (%3)</translation>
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
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Share of wins of %1, over time</source>
        <translation>Taux de victoires de %1 au fil du temps</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Aucune partie</translation>
    </message>
    <message>
        <source>Games by length</source>
        <translation>Parties par durée</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Aucune partie enregistrée.</translation>
    </message>
    <message>
        <source>Most games lasted from %1 to %2.</source>
        <translation>La plupart des parties ont duré de %1 à %2.</translation>
    </message>
    <message>
        <source>Tarko Statistics</source>
        <translation>Statistiques de Tarko</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Share of wins</source>
        <translation>Taux de victoires</translation>
    </message>
    <message>
        <source>Against %1</source>
        <translation>Contre %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Computer skill</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Seats played</source>
        <translation>Places jouées</translation>
    </message>
    <message>
        <source>Computer skills</source>
        <translation>Niveaux de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer &amp;skills:</source>
        <translation>&amp;Niveaux de l&apos;ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Player shown in the chart</source>
        <translation>Joueur affiché dans le graphique</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Graphique de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>The record of games could not be read. It has been moved to %1 and a new record begun.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être lu. Il a été déplacé vers %1 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The record of games cannot be read: %1</source>
        <translation>L&apos;historique des parties est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, on %2, won by %3</source>
        <translation>%1, le %2, gagnée par %3</translation>
    </message>
    <message>
        <source>Longest game: %1.
Shortest game: %2.</source>
        <translation>Partie la plus longue&#xa0;: %1.
Partie la plus courte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Remove every game from the record? This cannot be undone.</source>
        <translation>Retirer toutes les parties de l&apos;historique&#xa0;? C&apos;est irréversible.</translation>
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
            <numerusform>%n partie terminée</numerusform>
            <numerusform>%n parties terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n abandonnée</numerusform>
            <numerusform>%n abandonnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 a gagné %2 des parties du premier jour et %3 de toutes les parties sur %n&#xa0;jour.</numerusform>
            <numerusform>%1 a gagné %2 des parties du premier jour et %3 de toutes les parties sur %n&#xa0;jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a player</source>
        <comment>the chart&apos;s title while no player is chosen</comment>
        <translation>Choisissez un joueur</translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>The server %1 did not accept this address and password.</source>
        <translation>Le serveur %1 n&apos;a pas accepté cette adresse et ce mot de passe.</translation>
    </message>
    <message>
        <source>There is no XMPP server for %1.</source>
        <translation>Il n&apos;existe aucun serveur XMPP pour %1.</translation>
    </message>
    <message>
        <source>The server %1 offers no encrypted connection, so Tarko does not sign in.</source>
        <translation>Le serveur %1 ne propose aucune connexion chiffrée, Tarko ne s&apos;y connecte donc pas.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not trusted.</source>
        <translation>Le serveur %1 n&apos;a pas pu prouver son identité&#xa0;: son certificat n&apos;est pas digne de confiance.</translation>
    </message>
    <message>
        <source>Nothing answers at %1.</source>
        <translation>Rien ne répond à l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>La connexion avec %1 a été perdue.</translation>
    </message>
</context>
<context>
    <name>XmppRoom</name>
    <message>
        <source>Your server offers no group chat rooms.</source>
        <translation>Votre serveur ne propose aucun salon de discussion.</translation>
    </message>
    <message>
        <source>This table&apos;s room admits invited players only.</source>
        <translation>Le salon de cette table n&apos;admet que les joueurs invités.</translation>
    </message>
    <message>
        <source>There is no table at this address.</source>
        <translation>Il n&apos;y a aucune table à cette adresse.</translation>
    </message>
    <message>
        <source>Someone in this room already has this name.</source>
        <translation>Quelqu&apos;un dans ce salon porte déjà ce nom.</translation>
    </message>
    <message>
        <source>A room at this address exists already.</source>
        <translation>Un salon existe déjà à cette adresse.</translation>
    </message>
    <message>
        <source>This room hides who its occupants are, so no table can meet in it.</source>
        <translation>Ce salon cache l&apos;identité de ses occupants, aucune table ne peut donc s&apos;y réunir.</translation>
    </message>
    <message>
        <source>The room did not let you in.</source>
        <translation>Le salon ne vous a pas laissé entrer.</translation>
    </message>
</context>
</TS>
