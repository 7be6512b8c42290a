<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>High scores</source>
        <extracomment>accessible name of the table</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Background</source>
        <extracomment>accessible name of the background picture</extracomment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Percentage of words guessed</source>
        <extracomment>accessible name of the percentage bar</extracomment>
        <translation>Pourcentage de mots trouvés</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>hint of the statistics box, its bevel and the bar</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Your status</source>
        <extracomment>hint of the gallows picture and its bevel</extracomment>
        <translation>Votre situation</translation>
    </message>
    <message>
        <source>Tarvolin title</source>
        <extracomment>accessible name of the title picture</extracomment>
        <translation>Logo de Tarvolin</translation>
    </message>
    <message>
        <source>Click a letter to guess</source>
        <extracomment>hint of the word panel</extracomment>
        <translation>Cliquez sur une lettre pour deviner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>button 50 px; the key stays H</extracomment>
        <translation>Aide (&amp;H)</translation>
    </message>
    <message>
        <source>Help info</source>
        <extracomment>hint; spoken with &quot;, shortcut H&quot;</extracomment>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <extracomment>button 50 px; the key stays G</extracomment>
        <translation>Jouer (&amp;G)</translation>
    </message>
    <message>
        <source>Click here to begin</source>
        <extracomment>hint; spoken with &quot;, shortcut G&quot;</extracomment>
        <translation>Cliquez ici pour commencer</translation>
    </message>
    <message>
        <source>&amp;Wordlist</source>
        <extracomment>button 55 px; the key stays W</extracomment>
        <translation>Liste (&amp;W)</translation>
    </message>
    <message>
        <source>Choose wordlist</source>
        <extracomment>hint; spoken with &quot;, shortcut W&quot;</extracomment>
        <translation>Choisir une liste de mots</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <extracomment>button 50 px; the key stays S</extracomment>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>View highscores</source>
        <extracomment>hint; spoken with &quot;, shortcut S&quot;</extracomment>
        <translation>Voir les meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>button 50 px; the key stays N</extracomment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <extracomment>hint; spoken with &quot;, shortcut N&quot;</extracomment>
        <translation>Commencer une nouvelle partie</translation>
    </message>
</context>
<context>
    <name>Tarvolin</name>
    <message>
        <source>Score: %1</source>
        <extracomment>score panel, 119 px, and the start of the end-of-series message; %1 the score</extracomment>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please choose a wordlist to play.</source>
        <extracomment>message line, 295 px</extracomment>
        <translation>Veuillez choisir une liste de mots pour jouer.</translation>
    </message>
    <message>
        <source>GO through 50 words for highscore.</source>
        <extracomment>message line, 295 px; the English capital GO echoes the Go! button and is not copied</extracomment>
        <translation>Jouez 50 mots pour entrer dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>You are playing with the %1 wordlist.</source>
        <extracomment>message line, 295 px; %1 the list&apos;s display name (bytes from the file)</extracomment>
        <translation>Vous jouez avec la liste de mots %1.</translation>
    </message>
    <message>
        <source>You did not select a valid Tarvolin v1.01 wordlist!</source>
        <extracomment>box: Warning, OK; the product name and version stay</extracomment>
        <translation>Vous n&apos;avez pas choisi de liste de mots valide pour Tarvolin v1.01&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you want load a new wordlist and restart game?</source>
        <extracomment>box: Confirm, Yes/No; the missing &quot;to&quot; is English only</extracomment>
        <translation>Voulez-vous vraiment charger une nouvelle liste de mots et recommencer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to open %1
<byte value="xd"/>Error was %2</source>
        <extracomment>box: Error, OK; \n\r is the line break the code writes; %1 the chosen path, %2 an I/O error text below</extracomment>
        <translation>Impossible d&apos;ouvrir %1
<byte value="xd"/>Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>box: Confirm, Yes/No</extracomment>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Your score is below zero.. Game will restart?</source>
        <extracomment>box: Information, OK alone (OK restarts); the English &quot;..&quot; is not copied</extracomment>
        <translation>Votre score est inférieur à zéro. Recommencer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>You went through 50 words! Last word was: %1.</source>
        <extracomment>box: Information, OK; %1 the last word</extracomment>
        <translation>Vous avez joué 50 mots&#xa0;! Le dernier mot était&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <extracomment>name prompt; its caption &quot;Tarvolin v1.01&quot; stays</extracomment>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>The word count %1 is below zero</source>
        <extracomment>error text; the general error report adds the full stop; %1 the count as written in the settings file</extracomment>
        <translation>Le nombre de mots %1 est inférieur à zéro</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>error text; the report adds the full stop</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>I/O error text; the report adds the full stop</extracomment>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <extracomment>I/O error text</extracomment>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>I/O error text</extracomment>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <extracomment>I/O error text</extracomment>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>I/O error text; %1 the system&apos;s error number</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>conversion error text; %1 the text that failed (bytes from a file)</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Another game is saving in this folder; please try again</source>
        <extracomment>error text of a save that waited for another running game in the same folder; the report adds the full stop</extracomment>
        <translation>Une autre partie est en cours d&apos;enregistrement dans ce dossier&#xa0;; veuillez réessayer</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>box caption</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>box caption</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>box caption</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>box caption</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>box and name-prompt button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>name-prompt button</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hangman Word List (*.hwl)</source>
        <extracomment>file dialog filter; the pattern stays</extracomment>
        <translation>Liste de mots du pendu (*.hwl)</translation>
    </message>
    <message>
        <source>Tarvolin HighScores - %1</source>
        <extracomment>window title; %1 the list&apos;s display name, empty with no list (the layout file holds the title with nothing after &quot;- &quot;)</extracomment>
        <translation>Scores de Tarvolin - %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button 85 px; a dialog button, so its key follows the translated letter</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save and Close</source>
        <extracomment>button 85 px; key follows the translated letter; &quot;and Close&quot; dropped where it would not fit</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>table header</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>table header</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source># / 50</source>
        <extracomment>table header: words guessed of the series&apos; 50; the sign reads the same in every language</extracomment>
        <translation># / 50</translation>
    </message>
    <message>
        <source>Tarvolin Help</source>
        <extracomment>help window title; also the help file&apos;s &lt;title&gt;</extracomment>
        <translation>Aide de Tarvolin</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>accessible name of the help viewer&apos;s text</extracomment>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s name</extracomment>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path</extracomment>
        <translation>Impossible de lire le fichier d&apos;aide %1.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show: it may hold at most %2 KB.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the largest size allowed in KB (1024)</extracomment>
        <translation>Le fichier d&apos;aide %1 est trop volumineux pour être affiché&#xa0;: il ne doit pas dépasser %2&#xa0;Ko.</translation>
    </message>
    <message>
        <source>The help file %1 is too deeply nested to show: its HTML may nest at most %2 levels.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the deepest nesting of HTML elements allowed (256)</extracomment>
        <translation>Le fichier d&apos;aide %1 est trop profondément imbriqué pour être affiché&#xa0;: son HTML ne doit pas dépasser %2&#xa0;niveaux d&apos;imbrication.</translation>
    </message>
    <message>
        <source>not used</source>
        <extracomment>spoken state of a letter button (&quot;letter&quot; is feminine in fr, es, it)</extracomment>
        <translation>non utilisée</translation>
    </message>
    <message>
        <source>in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>dans le mot</translation>
    </message>
    <message>
        <source>not in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>pas dans le mot</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>spoken name of a letter button; %1 the letter A..Z</extracomment>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>%1, shortcut %2</source>
        <extracomment>spoken description of a command button: %1 its hint, %2 its key (G, H, W, S or N, whatever the caption)</extracomment>
        <translation>%1, raccourci %2</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>spoken name of the word panel; %1 the word spelled out</extracomment>
        <translation>Mot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <extracomment>spoken</extracomment>
        <translation>Score&#xa0;: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>spoken for an empty word panel (&quot;Word: none&quot;)</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>spoken for a hidden letter</extracomment>
        <translation>cachée</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>spoken for a space in the word</extracomment>
        <translation>espace</translation>
    </message>
    <message>
        <source>The high-score table is empty.</source>
        <extracomment>spoken by the high-score window&apos;s button when no place of the table is filled</extracomment>
        <translation>Le tableau des meilleurs scores est vide.</translation>
    </message>
    <message>
        <source>Letters used: %1.</source>
        <extracomment>spoken description of the word panel; %1 the letters guessed in this word, joined by &quot;, &quot;</extracomment>
        <translation>Lettres utilisées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 dans le mot</translation>
    </message>
    <message>
        <source>%1 not in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 pas dans le mot</translation>
    </message>
    <message>
        <source>Usage: tarvolin [-h | --help | -v | --version]</source>
        <extracomment>--help; options stay</extracomment>
        <translation>Utilisation&#xa0;: tarvolin [-h | --help | -v | --version]</translation>
    </message>
    <message>
        <source>Tarvolin is a hangman game: guess the hidden word letter by letter before the
gallows is complete. Fifty words make a series, and a good series earns a place
in the word list&apos;s high-score table.</source>
        <extracomment>--help paragraph; \n marks its line breaks, lines at most 80 columns</extracomment>
        <translation>Tarvolin est un jeu du pendu&#xa0;: devinez le mot caché lettre par lettre avant
que la potence soit terminée. Cinquante mots forment une série, et une bonne
série vaut une place dans le tableau des meilleurs scores de la liste de mots.</translation>
    </message>
    <message>
        <source>The game keeps its settings (Tarvolin.ini) and high scores (one LIST.hsc file per
word list) in the folder it is started from. The desktop menu starts it through
tarvolin-launcher, which uses the folder $XDG_DATA_HOME/tarvolin (normally
~/.local/share/tarvolin) and copies the sample word lists into it.</source>
        <extracomment>--help paragraph; file names, commands and paths stay (LIST is a stand-in for the list&apos;s name)</extracomment>
        <translation>Le jeu garde ses réglages (Tarvolin.ini) et ses meilleurs scores (un fichier
LISTE.hsc par liste de mots) dans le dossier d&apos;où il est lancé. Le menu du
bureau le lance via tarvolin-launcher, qui utilise le dossier
$XDG_DATA_HOME/tarvolin (normalement ~/.local/share/tarvolin) et y copie les
listes de mots d&apos;exemple.</translation>
    </message>
    <message>
        <source>Make word lists of your own with tarvolin-wordlist.</source>
        <extracomment>--help</extracomment>
        <translation>Créez vos propres listes de mots avec tarvolin-wordlist.</translation>
    </message>
    <message>
        <source>  -h, --help     show this text</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -h, --help     afficher ce texte</translation>
    </message>
    <message>
        <source>  -v, --version  show the version</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -v, --version  afficher la version</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <extracomment>--help</extracomment>
        <translation>Tout autre argument est ignoré.</translation>
    </message>
    <message>
        <source>tarvolin: this game needs a graphical display, and none could be opened</source>
        <extracomment>standard error; the program name before the colon stays</extracomment>
        <translation>tarvolin: ce jeu a besoin d&apos;un affichage graphique, et aucun n&apos;a pu être ouvert</translation>
    </message>
    <message numerus="yes">
        <source>%n/%1 guessed</source>
        <extracomment>statistics box, 150 px: %n words guessed, %1 words played (&quot;0/0 guessed&quot; at start)</extracomment>
        <translation>
            <numerusform>%n/%1 trouvé</numerusform>
            <numerusform>%n/%1 trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1 ...You did not get a highscore</source>
        <extracomment>box: Information, OK; %1 the score of the series; no final full stop, as in English</extracomment>
        <translation>Score&#xa0;: %1 ...Vous n&apos;entrez pas dans les meilleurs scores</translation>
    </message>
    <message>
        <source>%1 is in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>La lettre %1 est dans le mot.</translation>
    </message>
    <message>
        <source>%1 is not in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>La lettre %1 n&apos;est pas dans le mot.</translation>
    </message>
    <message numerus="yes">
        <source>Words guessed: %n of %1.</source>
        <extracomment>spoken after a word ends; %n the words guessed, %1 the words played in this series</extracomment>
        <translation>
            <numerusform>Mots trouvés&#xa0;: %n sur %1.</numerusform>
            <numerusform>Mots trouvés&#xa0;: %n sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Enter for the next word.</source>
        <extracomment>spoken after a word ends; Enter is the key&apos;s name as printed on the keyboard</extracomment>
        <translation>Appuyez sur Entrée pour le mot suivant.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses</source>
        <extracomment>name of the gallows picture; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n sur %1 erreurs</numerusform>
            <numerusform>%n sur %1 erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Each row gives the place, the name, the score and the words guessed of 50.</source>
        <extracomment>spoken once before the rows of the high-score table</extracomment>
        <translation>Chaque ligne donne la position, le nom, le score et le nombre de mots trouvés sur 50.</translation>
    </message>
    <message numerus="yes">
        <source>New word of %n letter(s).</source>
        <extracomment>spoken after Go!; %n the number of letters of the word (1 to 18)</extracomment>
        <translation>
            <numerusform>Nouveau mot de %n lettre.</numerusform>
            <numerusform>Nouveau mot de %n lettres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses.</source>
        <extracomment>spoken sentence after a guess; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n sur %1 erreurs.</numerusform>
            <numerusform>%n sur %1 erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>You guessed the word!</source>
        <extracomment>spoken sentence when the last letter is found</extracomment>
        <translation>Vous avez trouvé le mot&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses: the word is lost.</source>
        <extracomment>spoken at the tenth miss; %n the misses, %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n sur %1 erreurs&#xa0;: le mot est perdu.</numerusform>
            <numerusform>%n sur %1 erreurs&#xa0;: le mot est perdu.</numerusform>
        </translation>
    </message>
    <message>
        <source>A new series begins.</source>
        <extracomment>spoken after New, the below-zero restart and the end of a series; the score follows as its own sentence</extracomment>
        <translation>Une nouvelle série commence.</translation>
    </message>
    <message>
        <source>Your score of %1 is number %2 in the high scores.</source>
        <extracomment>spoken at the end of a series that earned a place; %1 the score, %2 the place 1 to 10</extracomment>
        <translation>Avec %1 points, vous arrivez en position %2 des meilleurs scores.</translation>
    </message>
    <message>
        <source>%1 found: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 trouvée : %2</translation>
    </message>
    <message>
        <source>%1 missed: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 ratée : %2</translation>
    </message>
</context>
</TS>
