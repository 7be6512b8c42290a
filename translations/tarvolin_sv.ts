<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>High scores</source>
        <extracomment>accessible name of the table</extracomment>
        <translation>Topplista</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Background</source>
        <extracomment>accessible name of the background picture</extracomment>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Percentage of words guessed</source>
        <extracomment>accessible name of the percentage bar</extracomment>
        <translation>Andel gissade ord i procent</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>hint of the statistics box, its bevel and the bar</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Your status</source>
        <extracomment>hint of the gallows picture and its bevel</extracomment>
        <translation>Din ställning</translation>
    </message>
    <message>
        <source>Tarvolin title</source>
        <extracomment>accessible name of the title picture</extracomment>
        <translation>Tarvolins titelbild</translation>
    </message>
    <message>
        <source>Click a letter to guess</source>
        <extracomment>hint of the word panel</extracomment>
        <translation>Klicka på en bokstav för att gissa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>button 50 px; the key stays H</extracomment>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Help info</source>
        <extracomment>hint; spoken with &quot;, shortcut H&quot;</extracomment>
        <translation>Visa hjälpen</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <extracomment>button 50 px; the key stays G</extracomment>
        <translation>Kör! (&amp;G)</translation>
    </message>
    <message>
        <source>Click here to begin</source>
        <extracomment>hint; spoken with &quot;, shortcut G&quot;</extracomment>
        <translation>Klicka här för att börja</translation>
    </message>
    <message>
        <source>&amp;Wordlist</source>
        <extracomment>button 55 px; the key stays W</extracomment>
        <translation>Lista (&amp;W)</translation>
    </message>
    <message>
        <source>Choose wordlist</source>
        <extracomment>hint; spoken with &quot;, shortcut W&quot;</extracomment>
        <translation>Välj ordlista</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <extracomment>button 50 px; the key stays S</extracomment>
        <translation>Toppli&amp;sta</translation>
    </message>
    <message>
        <source>View highscores</source>
        <extracomment>hint; spoken with &quot;, shortcut S&quot;</extracomment>
        <translation>Visa topplistan</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>button 50 px; the key stays N</extracomment>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <extracomment>hint; spoken with &quot;, shortcut N&quot;</extracomment>
        <translation>Starta ett nytt spel</translation>
    </message>
</context>
<context>
    <name>Tarvolin</name>
    <message numerus="yes">
        <source>%n/%1 guessed</source>
        <extracomment>statistics box, 150 px: %n words guessed, %1 words played (&quot;0/0 guessed&quot; at start)</extracomment>
        <translation>
            <numerusform>Gissade ord: %n/%1</numerusform>
            <numerusform>Gissade ord: %n/%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>score panel, 119 px, and the start of the end-of-series message; %1 the score</extracomment>
        <translation>Poäng: %1</translation>
    </message>
    <message>
        <source>Please choose a wordlist to play.</source>
        <extracomment>message line, 295 px</extracomment>
        <translation>Välj en ordlista för att spela.</translation>
    </message>
    <message>
        <source>GO through 50 words for highscore.</source>
        <extracomment>message line, 295 px; the English capital GO echoes the Go! button and is not copied</extracomment>
        <translation>Spela 50 ord för att komma in på topplistan.</translation>
    </message>
    <message>
        <source>You are playing with the %1 wordlist.</source>
        <extracomment>message line, 295 px; %1 the list&apos;s display name (bytes from the file)</extracomment>
        <translation>Du spelar med ordlistan %1.</translation>
    </message>
    <message>
        <source>You did not select a valid Tarvolin v1.01 wordlist!</source>
        <extracomment>box: Warning, OK; the product name and version stay</extracomment>
        <translation>Du valde ingen giltig ordlista för Tarvolin v1.01!</translation>
    </message>
    <message>
        <source>Are you sure you want load a new wordlist and restart game?</source>
        <extracomment>box: Confirm, Yes/No; the missing &quot;to&quot; is English only</extracomment>
        <translation>Vill du verkligen läsa in en ny ordlista och starta om spelet?</translation>
    </message>
    <message>
        <source>Unable to open %1
<byte value="xd"/>Error was %2</source>
        <extracomment>box: Error, OK; \n\r is the line break the code writes; %1 the chosen path, %2 an I/O error text below</extracomment>
        <translation>Det gick inte att öppna %1
<byte value="xd"/>Fel: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>box: Confirm, Yes/No</extracomment>
        <translation>Vill du verkligen starta ett nytt spel?</translation>
    </message>
    <message>
        <source>Your score is below zero.. Game will restart?</source>
        <extracomment>box: Information, OK alone (OK restarts); the English &quot;..&quot; is not copied</extracomment>
        <translation>Du har mindre än noll poäng. Spelet börjar om.</translation>
    </message>
    <message>
        <source>You went through 50 words! Last word was: %1.</source>
        <extracomment>box: Information, OK; %1 the last word</extracomment>
        <translation>Du har spelat 50 ord! Det sista ordet var %1.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <extracomment>name prompt; its caption &quot;Tarvolin v1.01&quot; stays</extracomment>
        <translation>Skriv ditt namn:</translation>
    </message>
    <message>
        <source>Score: %1 ...You did not get a highscore</source>
        <extracomment>box: Information, OK; %1 the score of the series; no final full stop, as in English</extracomment>
        <translation>Poäng: %1 ... Du kom inte in på topplistan</translation>
    </message>
    <message>
        <source>The word count %1 is below zero</source>
        <extracomment>error text; the general error report adds the full stop; %1 the count as written in the settings file</extracomment>
        <translation>Antalet ord (%1) är mindre än noll</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>error text; the report adds the full stop</extracomment>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>I/O error text; the report adds the full stop</extracomment>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <extracomment>I/O error text</extracomment>
        <translation>Ogiltigt filnamn</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>I/O error text</extracomment>
        <translation>För många öppna filer</translation>
    </message>
    <message>
        <source>File access denied</source>
        <extracomment>I/O error text</extracomment>
        <translation>Åtkomst till filen nekades</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>I/O error text; %1 the system&apos;s error number</extracomment>
        <translation>I/O-fel %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>conversion error text; %1 the text that failed (bytes from a file)</extracomment>
        <translation>”%1” är inget giltigt heltal</translation>
    </message>
    <message>
        <source>Another game is saving in this folder; please try again</source>
        <extracomment>error text of a save that waited for another running game in the same folder; the report adds the full stop</extracomment>
        <translation>Ett annat spel håller på att spara i den här mappen; försök igen</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>box caption</extracomment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>box caption</extracomment>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>box caption</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>box caption</extracomment>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>box and name-prompt button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>name-prompt button</extracomment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hangman Word List (*.hwl)</source>
        <extracomment>file dialog filter; the pattern stays</extracomment>
        <translation>Ordlista för hänga gubbe (*.hwl)</translation>
    </message>
    <message>
        <source>Tarvolin HighScores - %1</source>
        <extracomment>window title; %1 the list&apos;s display name, empty with no list (the layout file holds the title with nothing after &quot;- &quot;)</extracomment>
        <translation>Tarvolins topplista – %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button 85 px; a dialog button, so its key follows the translated letter</extracomment>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;Save and Close</source>
        <extracomment>button 85 px; key follows the translated letter; &quot;and Close&quot; dropped where it would not fit</extracomment>
        <translation>&amp;Spara och stäng</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>table header</extracomment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>table header</extracomment>
        <translation>Poäng</translation>
    </message>
    <message>
        <source># / 50</source>
        <extracomment>table header: words guessed of the series&apos; 50; the sign reads the same in every language</extracomment>
        <translation># / 50</translation>
    </message>
    <message>
        <source>Tarvolin Help</source>
        <extracomment>help window title; also the help file&apos;s &lt;title&gt;</extracomment>
        <translation>Hjälp för Tarvolin</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>accessible name of the help viewer&apos;s text</extracomment>
        <translation>Hjälptext</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s name</extracomment>
        <translation>Hjälpfilen %1 hittades inte.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path</extracomment>
        <translation>Det gick inte att läsa hjälpfilen %1.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show: it may hold at most %2 KB.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the largest size allowed in KB (1024)</extracomment>
        <translation>Hjälpfilen %1 är för stor för att visas: den får vara högst %2 kB.</translation>
    </message>
    <message>
        <source>The help file %1 is too deeply nested to show: its HTML may nest at most %2 levels.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the deepest nesting of HTML elements allowed (256)</extracomment>
        <translation>Hjälpfilen %1 är för djupt nästlad för att visas: dess HTML får nästlas i högst %2 nivåer.</translation>
    </message>
    <message>
        <source>not used</source>
        <extracomment>spoken state of a letter button (&quot;letter&quot; is feminine in fr, es, it)</extracomment>
        <translation>oanvänd</translation>
    </message>
    <message>
        <source>in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>finns i ordet</translation>
    </message>
    <message>
        <source>not in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>finns inte i ordet</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>spoken name of a letter button; %1 the letter A..Z</extracomment>
        <translation>Bokstaven %1</translation>
    </message>
    <message>
        <source>%1, shortcut %2</source>
        <extracomment>spoken description of a command button: %1 its hint, %2 its key (G, H, W, S or N, whatever the caption)</extracomment>
        <translation>%1, snabbtangent %2</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>spoken name of the word panel; %1 the word spelled out</extracomment>
        <translation>Ord: %1</translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <extracomment>spoken</extracomment>
        <translation>Poäng: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Words guessed: %n of %1.</source>
        <extracomment>spoken after a word ends; %n the words guessed, %1 the words played in this series</extracomment>
        <translation>
            <numerusform>Gissade ord: %n av %1.</numerusform>
            <numerusform>Gissade ord: %n av %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>spoken for an empty word panel (&quot;Word: none&quot;)</extracomment>
        <translation>inget</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>spoken for a hidden letter</extracomment>
        <translation>dold</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>spoken for a space in the word</extracomment>
        <translation>mellanslag</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses</source>
        <extracomment>name of the gallows picture; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n av %1 missar</numerusform>
            <numerusform>%n av %1 missar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses.</source>
        <extracomment>spoken sentence after a guess; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n av %1 missar.</numerusform>
            <numerusform>%n av %1 missar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New word of %n letter(s).</source>
        <extracomment>spoken after Go!; %n the number of letters of the word (1 to 18)</extracomment>
        <translation>
            <numerusform>Nytt ord på %n bokstav.</numerusform>
            <numerusform>Nytt ord på %n bokstäver.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>%1 finns i ordet.</translation>
    </message>
    <message>
        <source>%1 is not in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>%1 finns inte i ordet.</translation>
    </message>
    <message>
        <source>Press Enter for the next word.</source>
        <extracomment>spoken after a word ends; Enter is the key&apos;s name as printed on the keyboard</extracomment>
        <translation>Tryck på Enter för nästa ord.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses: the word is lost.</source>
        <extracomment>spoken at the tenth miss; %n the misses, %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n av %1 missar: du har förlorat ordet.</numerusform>
            <numerusform>%n av %1 missar: du har förlorat ordet.</numerusform>
        </translation>
    </message>
    <message>
        <source>You guessed the word!</source>
        <extracomment>spoken sentence when the last letter is found</extracomment>
        <translation>Du gissade ordet!</translation>
    </message>
    <message>
        <source>A new series begins.</source>
        <extracomment>spoken after New, the below-zero restart and the end of a series; the score follows as its own sentence</extracomment>
        <translation>En ny serie börjar.</translation>
    </message>
    <message>
        <source>Your score of %1 is number %2 in the high scores.</source>
        <extracomment>spoken at the end of a series that earned a place; %1 the score, %2 the place 1 to 10</extracomment>
        <translation>Med %1 poäng hamnar du på plats %2 på topplistan.</translation>
    </message>
    <message>
        <source>The high-score table is empty.</source>
        <extracomment>spoken by the high-score window&apos;s button when no place of the table is filled</extracomment>
        <translation>Topplistan är tom.</translation>
    </message>
    <message>
        <source>Each row gives the place, the name, the score and the words guessed of 50.</source>
        <extracomment>spoken once before the rows of the high-score table</extracomment>
        <translation>Varje rad anger plats, namn, poäng och antal gissade ord av 50.</translation>
    </message>
    <message>
        <source>Letters used: %1.</source>
        <extracomment>spoken description of the word panel; %1 the letters guessed in this word, joined by &quot;, &quot;</extracomment>
        <translation>Använda bokstäver: %1.</translation>
    </message>
    <message>
        <source>%1 in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 finns med</translation>
    </message>
    <message>
        <source>%1 not in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 saknas</translation>
    </message>
    <message>
        <source>Usage: tarvolin [-h | --help | -v | --version]</source>
        <extracomment>--help; options stay</extracomment>
        <translation>Användning: tarvolin [-h | --help | -v | --version]</translation>
    </message>
    <message>
        <source>Tarvolin is a hangman game: guess the hidden word letter by letter before the
gallows is complete. Fifty words make a series, and a good series earns a place
in the word list&apos;s high-score table.</source>
        <extracomment>--help paragraph; \n marks its line breaks, lines at most 80 columns</extracomment>
        <translation>Tarvolin är ett spel av typen hänga gubbe: gissa det dolda ordet bokstav för
bokstav innan galgen är färdig. Femtio ord bildar en serie, och en bra serie ger
en plats på ordlistans topplista.</translation>
    </message>
    <message>
        <source>The game keeps its settings (Tarvolin.ini) and high scores (one LIST.hsc file per
word list) in the folder it is started from. The desktop menu starts it through
tarvolin-launcher, which uses the folder $XDG_DATA_HOME/tarvolin (normally
~/.local/share/tarvolin) and copies the sample word lists into it.</source>
        <extracomment>--help paragraph; file names, commands and paths stay (LIST is a stand-in for the list&apos;s name)</extracomment>
        <translation>Spelet sparar sina inställningar (Tarvolin.ini) och topplistor (en fil LIST.hsc
för varje ordlista) i mappen som det startas från. Menyn i skrivbordsmiljön
startar det via tarvolin-launcher, som använder mappen $XDG_DATA_HOME/tarvolin
(normalt ~/.local/share/tarvolin) och kopierar exempelordlistorna dit.</translation>
    </message>
    <message>
        <source>Make word lists of your own with tarvolin-wordlist.</source>
        <extracomment>--help</extracomment>
        <translation>Gör egna ordlistor med tarvolin-wordlist.</translation>
    </message>
    <message>
        <source>  -h, --help     show this text</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -h, --help     visa den här texten</translation>
    </message>
    <message>
        <source>  -v, --version  show the version</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -v, --version  visa versionen</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <extracomment>--help</extracomment>
        <translation>Alla andra argument ignoreras.</translation>
    </message>
    <message>
        <source>tarvolin: this game needs a graphical display, and none could be opened</source>
        <extracomment>standard error; the program name before the colon stays</extracomment>
        <translation>tarvolin: spelet behöver en grafisk skärm, men ingen kunde öppnas</translation>
    </message>
    <message>
        <source>%1 found: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 rätt: %2</translation>
    </message>
    <message>
        <source>%1 missed: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 fel: %2</translation>
    </message>
</context>
</TS>
