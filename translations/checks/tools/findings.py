# Reviewer's judgements, entry by entry (only entries that are not "same meaning").
# Severity: N = slight nuance, W = wrong (meaning changed).

SPACING = ("N", "The source pads the label with five spaces between \"Player n\" and \"Name:\"; the "
           "translation has two (same in 23-25). Harmless if the layout does not rely on it; check the dialog.")
PLAYERS = "Drops \"a player's\": reads as if only this one marble changes colour, not the player's marble colour."
DESIGNED = "\"As designed\" (the game's own, original pace) becomes \"normal\"; acceptable, but loses \"original\"."
SAVE = ("W", "The condition changes: the source says the game is lost only if NO later save succeeds; "
        "the translation says it is lost if a later save fails.")

FINDINGS = {
 "de": [
  (22, *SPACING, "Spieler 1     Name: (padding as in the source)"),
  (31, "N", PLAYERS, "Um die Murmelfarbe eines Spielers zu ändern, klicke auf die Murmel."),
  (45, "N", DESIGNED, "Original"),
  (51, "N", "\"Help topics\" instead of \"Help contents\".", "Inhalt der Hilfe"),
  (70, "N", "Telegraphic (\"Saved game not readable.\") where the source is a full sentence.",
   "Das gespeicherte Spiel konnte nicht gelesen werden."),
 ],
 "fr": [
  (19, "N", "\"Wood\" alone, \"board\" dropped (same in 20 Marbre, 21 Bleu); a screen reader reads just \"Marbre\".",
   "Plateau en bois / Plateau en marbre / Plateau bleu"),
  (22, *SPACING, "Joueur 1     Nom\u00a0:"),
  (31, "N", PLAYERS, "Pour changer la couleur des billes d'un joueur, cliquez sur la bille."),
  (45, "N", DESIGNED, "D'origine"),
  (50, "N", "Ordinary space before \"%\"; French typography (and the glossary's rule for : ? !) wants a non-breaking space, "
   "else the line can break between the number and \"%\".", "... mis à l'échelle à %5\u00a0%, ..."),
 ],
 "es": [
  (19, "N", "\"Wood\" alone, \"board\" dropped (same in 20, 21).", "Tablero de madera / Tablero de mármol / Tablero azul"),
  (22, *SPACING, "Jugador 1     Nombre:"),
  (29, "N", "Abbreviated \"N.º\" where the source spells the word out.", "Número de jugadores"),
  (31, "N", PLAYERS, "Para cambiar el color de las canicas de un jugador, haz clic en la canica."),
  (32, "N", "\"On\" dropped; fine for a check box, but less explicit.", "Sonido activado"),
  (45, "N", DESIGNED, "Original"),
  (61, "N", "Masculine \"Bienvenido\" addresses only a male player.", "Te damos la bienvenida a Tarko"),
 ],
 "it": [
  (19, "N", "\"Wood\" alone, \"board\" dropped (same in 20, 21).", "Tabellone in legno / Tabellone in marmo / Tabellone blu"),
  (22, *SPACING, "Giocatore 1     Nome:"),
  (31, "N", PLAYERS, "Per cambiare il colore delle biglie di un giocatore, fai clic sulla biglia."),
  (34, "N", "\"Size\" only; \"board\" dropped.", "Dimensione del tabellone"),
  (45, "N", DESIGNED, "Originale"),
  (54, *SAVE, "... ma se nessun salvataggio successivo riesce, questa partita non tornerà al prossimo avvio di Tarko."),
 ],
 "pt_BR": [
  (10, "N", "\"Rolar o dado\" (the glossary's term) reads as a calque; Brazilian board games say \"jogar o dado\".",
   "Jogar o dado (change the glossary first)"),
  (19, "N", "\"Wood\" alone, \"board\" dropped (same in 20, 21).", "Tabuleiro de madeira / Tabuleiro de mármore / Tabuleiro azul"),
  (22, *SPACING, "Jogador 1     Nome:"),
  (31, "N", PLAYERS, "Para mudar a cor das bolinhas de um jogador, clique na bolinha."),
  (34, "N", "\"Size\" only; \"board\" dropped.", "Tamanho do tabuleiro"),
  (45, "N", DESIGNED, "Original"),
  (61, "N", "Masculine \"Bem-vindo\" addresses only a male player.", "Boas-vindas ao Tarko"),
  (72, "N", "\"mover\" without an object is colloquial for \"cannot move\".", "%1 não pode jogar. Vez de %2."),
 ],
 "nl": [
  (5, "N", "\"knikkers die kunnen zetten\": a marble does not make a move (zet), a player does; slightly odd.",
   "Links en Rechts bieden de knikkers aan die verzet kunnen worden, Enter verzet er een"),
  (19, "N", "\"Wood\" alone, \"board\" dropped (same in 20, 21).", "Houten bord / Marmeren bord / Blauw bord"),
  (22, *SPACING, "Speler 1     Naam:"),
  (31, "N", PLAYERS, "Klik op de knikker om de knikkerkleur van een speler te wijzigen."),
  (45, "N", DESIGNED, "Origineel"),
  (54, *SAVE, "... maar als geen enkele latere opslag lukt, komt dit spel niet terug wanneer Tarko opnieuw start."),
  (65, "N", "\"zetten\" with an object means \"to put/place\"; \"verzetten\" is \"to move\" a piece.",
   "Die knikker kun je niet verzetten!"),
 ],
 "pl": [
  (9, "N", "Noun \"Wyjście\" (the glossary's term) on a button; Polish buttons use the imperative.",
   "Zakończ (change the glossary first)"),
  (22, *SPACING, "Gracz 1     Imię:"),
  (31, "N", PLAYERS, "Aby zmienić kolor kulek gracza, kliknij kulkę."),
  (45, "N", DESIGNED, "Oryginalne"),
  (54, *SAVE, "... ale jeśli żaden późniejszy zapis się nie powiedzie, ta gra nie wróci przy następnym uruchomieniu Tarko."),
  (80, "N", "Key names \"Lewo/Prawo\" are unusual; Polish programs say \"Strzałka w lewo\" (same in 81).",
   "Wróć do poprzedniej strony (Alt+Strzałka w lewo)"),
  (81, "N", "\"Ponownie dalej\" is awkward.", "Znowu naprzód (Alt+Strzałka w prawo)"),
 ],
 "ru": [
  (5, "N", "\"Enter makes the move\": \"one of them\" is dropped.", "Влево и Вправо предлагают шарики, которые могут ходить, Enter ходит одним из них"),
  (22, *SPACING, "Игрок 1     Имя:"),
  (31, "N", PLAYERS + " Also the вы-imperative \"Щёлкните\", while the glossary asks for вы-free phrasing.",
   "Щелчок по шарику меняет цвет шариков игрока."),
  (42, "N", "\"Обычный\" (ordinary) for Classic (the glossary's term) loses \"classic\" and is the same word as 45, "
   "so a skill and a pace read alike.", "Классический (change the glossary first)"),
  (45, "N", DESIGNED + " Same word as 42.", "Исходный"),
  (54, "W", "The condition changes: the source says the game is lost only if NO later save succeeds; the "
   "translation says \"if the next save fails\".",
   "... но если ни одно из следующих сохранений не удастся, эта игра не вернётся при следующем запуске Tarko."),
  (65, "N", "\"This marble cannot walk\": an odd picture; the usual phrasing is \"cannot move with this marble\".",
   "Этим шариком ходить нельзя!"),
  (66, "N", "Imperfective \"Идти\" in the question sounds like a command.", "Этот шарик может пойти в центральную лунку.\\nПойти в центральную лунку?"),
 ],
 "ja": [
  (16, "N", "\"2 people\" without \"player(s)\" (same in 17, 18); clear inside the player-count group.", "2人プレイ"),
  (22, "N", SPACING[1] + " Also the half-width \":\" while the glossary asks for full-width punctuation (same in 33, 37, 74).",
   "プレイヤー1     名前："),
  (31, "N", PLAYERS, "ビー玉をクリックすると、そのプレイヤーのビー玉の色が変わります。"),
  (42, "N", "\"ふつう\" (ordinary) for Classic, the glossary's term; a usual Japanese difficulty trio, but \"classic\" is lost.",
   "keep, or クラシック"),
  (45, "N", DESIGNED, "オリジナル"),
  (50, "N", "\"拡大された\" (enlarged) assumes the scale is above 100 %.", "…のウィンドウは、拡大率 %5 % のこの画面で…"),
  (54, "N", "Half-width \": \" and \"( )\" against the glossary's full-width punctuation.", "ゲームを保存できませんでした：%1（%2）。…"),
  (66, "N", "\"入れます\" can be read \"hairemasu\" (can enter) or \"iremasu\" (will put in); ambiguous.",
   "このビー玉は中央の穴に入ることができます。\\n中央の穴に入れますか？"),
  (81, "N", "\"Go to the next page\" rather than \"forward again\" in the history.", "進む (Alt+→)"),
 ],
 "zh_CN": [
  (16, "N", "\"2 people\" without \"players\" (same in 17, 18); clear inside the player-count group.", "2 名玩家"),
  (22, "N", SPACING[1] + " Also the half-width \":\" while the glossary asks for full-width punctuation (same in 33, 37).",
   "玩家1     名字："),
  (31, "N", PLAYERS, "点击弹珠可更改该玩家的弹珠颜色。"),
  (45, "N", DESIGNED, "原版"),
  (67, "N", "\"比赛\" (match, competition) is stiff for one board game.", "%1获胜！！这局太精彩了！！！\\n再玩一局吗？"),
 ],
}

GLOSSARY = {
 "de": "Murmel (5, 31, 65, 66), Mittelloch (66), Würfel (1), würfeln (10), Platz (2), Spieler, Spielbrett (4, 30; "
       "the compounds Holzbrett, Brettgröße are natural), Leicht/Klassisch/Stark (41-43) and \"ist am Zug\" (71, 72) "
       "are used as the glossary says. \"ziehen\" for moving a marble is consistent (5, 65, 66, 72), and so is the informal du (54, 65).",
 "fr": "bille, trou central, dé, lancer le dé, place, joueur, plateau, Facile/Classique/Fort and \"Au tour de\" are used "
       "as the glossary says. Vous is used throughout (31, 54, 65). The non-breaking space before : ? ! is present in every "
       "text that has one of those signs (22-25, 33, 37, 54, 62, 64-69, 74).",
 "es": "canica, agujero central, dado, tirar el dado, puesto, jugador, tablero, Fácil/Clásico/Fuerte, turno, partida and "
       "ordenador are used as the glossary says; tú throughout (31, 54, 65). \"Aceptar\" for OK (13, 14) is the Spanish "
       "convention and is consistent.",
 "it": "biglia, buca centrale, dado, lancia il dado, posto, giocatore, tabellone, Facile/Classico/Forte, \"Tocca a\" and "
       "partita are used as the glossary says; tu throughout. Inconsistent: Help is \"Aiuto\" on the button (8), as in the "
       "glossary, but \"guida\" in 51, 53, 75 and 78. Both are idiomatic; choose one (or record \"Guida\" for the help viewer "
       "in the glossary) and use it everywhere.",
 "pt_BR": "bolinha, buraco central, dado, rolar o dado, lugar, jogador, tabuleiro, Fácil/Clássico/Forte and \"Vez de\" are "
       "used as the glossary says; você throughout; Brazilian usage (tela, salvar, computador) is consistent.",
 "nl": "knikker, middengat, dobbelsteen, gooien, plaats, speler, speelbord, Makkelijk/Klassiek/Sterk and \"is aan zet\" are "
       "used as the glossary says; je throughout. The glossary's \"zetten\" for moving a marble gives slightly odd Dutch "
       "in 5 and 65 (see the table); \"verzetten\" would read better.",
 "pl": "kulka, dołek środkowy, kostka, rzuć kostką, miejsce, gracz, plansza, Łatwy/Klasyczny/Mocny and \"Ruch gracza …\" "
       "are used as the glossary says; ty throughout. Names stay in the nominative (71, 72), as the glossary wants. "
       "Numbers: \"2/3/4 graczy\" (16-18) is correct (read dwóch/trzech/czterech graczy).",
 "ru": "шарик, центральная лунка, кубик, бросить кубик, место, игрок, доска, Лёгкий/Обычный/Сильный and \"Ходит …\" are "
       "used as the glossary says. One register slip: 31 uses the вы-imperative \"Щёлкните\" although the glossary asks "
       "for вы-free phrasing. The glossary's \"Обычный\" for Classic collides with \"Обычный\" for the pace (45). "
       "Numbers: \"2/3/4 игрока\" (16-18) is correct.",
 "ja": "ビー玉, 中央の穴, サイコロ, サイコロを振る, 席, プレイヤー, 盤, CPU, やさしい/ふつう/つよい and 「%1の番です」 are used as "
       "the glossary says; です/ます style in the messages (the short labels 39, 40 are plain, which is right for labels). "
       "Full-width punctuation is not consistent: 49, 50, 62, 64-67 use full-width signs, 22-25, 33, 37, 54 and 74 use "
       "half-width \":\" or \"( )\". The glossary file itself has a defect: the \"player\" row contains a literal \"\\n\" "
       "and swallows the \"computer → CPU\" row, so the table renders as one broken row.",
 "zh_CN": "弹珠, 中心孔, 骰子, 掷骰子, 座位, 玩家, 棋盘, 简单/经典/强 and 轮到 are used as the glossary says. Full-width "
       "punctuation is used in 49, 50, 54, 74 and the messages, but 22-25, 33 and 37 end in a half-width \":\".",
}

COMMON = ("The glossary terms hole, start area, entry hole, track, home row and gate do not occur in any of the 82 "
          "texts of the catalogue (they belong to the help and other texts outside this catalogue), so their "
          "consistency could not be checked here. The catalogue has no plural (numerusform) entries, so there "
          "were no plural forms to check; the fixed counts in 16-18 were checked by hand.")

COLOURS = {
 "fr": "Colours 55-60 are feminine (bleue, verte, …), agreeing with bille; defensible, as the word describes the colour marble of the options dialog.",
 "es": "Colours 55-60 are feminine where the adjective varies (roja, amarilla, morada, negra), agreeing with canica; defensible.",
 "it": "Colours 55-60 are feminine where the adjective varies (rossa, gialla, nera), agreeing with biglia; defensible.",
 "pt_BR": "Colours 55-60 are feminine where the adjective varies, agreeing with bolinha; defensible.",
 "pl": "Colours 55-60 are feminine, agreeing with kulka; defensible.",
 "ru": "Colours 55-60 are masculine, agreeing with шарик; correct.",
}
