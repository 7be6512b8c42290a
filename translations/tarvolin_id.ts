<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>High scores</source>
        <extracomment>accessible name of the table</extracomment>
        <translation>Skor tertinggi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Background</source>
        <extracomment>accessible name of the background picture</extracomment>
        <translation>Latar belakang</translation>
    </message>
    <message>
        <source>Percentage of words guessed</source>
        <extracomment>accessible name of the percentage bar</extracomment>
        <translation>Persentase kata yang tertebak</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>hint of the statistics box, its bevel and the bar</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Your status</source>
        <extracomment>hint of the gallows picture and its bevel</extracomment>
        <translation>Status Anda</translation>
    </message>
    <message>
        <source>Tarvolin title</source>
        <extracomment>accessible name of the title picture</extracomment>
        <translation>Logo Tarvolin</translation>
    </message>
    <message>
        <source>Click a letter to guess</source>
        <extracomment>hint of the word panel</extracomment>
        <translation>Klik huruf untuk menebak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>button 50 px; the key stays H</extracomment>
        <translation>Info (&amp;H)</translation>
    </message>
    <message>
        <source>Help info</source>
        <extracomment>hint; spoken with &quot;, shortcut H&quot;</extracomment>
        <translation>Info bantuan</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <extracomment>button 50 px; the key stays G</extracomment>
        <translation>Mulai (&amp;G)</translation>
    </message>
    <message>
        <source>Click here to begin</source>
        <extracomment>hint; spoken with &quot;, shortcut G&quot;</extracomment>
        <translation>Klik di sini untuk memulai</translation>
    </message>
    <message>
        <source>&amp;Wordlist</source>
        <extracomment>button 55 px; the key stays W</extracomment>
        <translation>Kata (&amp;W)</translation>
    </message>
    <message>
        <source>Choose wordlist</source>
        <extracomment>hint; spoken with &quot;, shortcut W&quot;</extracomment>
        <translation>Pilih daftar kata</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <extracomment>button 50 px; the key stays S</extracomment>
        <translation>&amp;Skor</translation>
    </message>
    <message>
        <source>View highscores</source>
        <extracomment>hint; spoken with &quot;, shortcut S&quot;</extracomment>
        <translation>Lihat skor tertinggi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>button 50 px; the key stays N</extracomment>
        <translation>Baru (&amp;N)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <extracomment>hint; spoken with &quot;, shortcut N&quot;</extracomment>
        <translation>Mulai permainan baru</translation>
    </message>
</context>
<context>
    <name>Tarvolin</name>
    <message numerus="yes">
        <source>%n/%1 guessed</source>
        <extracomment>statistics box, 150 px: %n words guessed, %1 words played (&quot;0/0 guessed&quot; at start)</extracomment>
        <translation>
            <numerusform>%n/%1 tertebak</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>score panel, 119 px, and the start of the end-of-series message; %1 the score</extracomment>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>Please choose a wordlist to play.</source>
        <extracomment>message line, 295 px</extracomment>
        <translation>Silakan pilih daftar kata untuk bermain.</translation>
    </message>
    <message>
        <source>GO through 50 words for highscore.</source>
        <extracomment>message line, 295 px; the English capital GO echoes the Go! button and is not copied</extracomment>
        <translation>Mainkan 50 kata untuk masuk tabel skor tertinggi.</translation>
    </message>
    <message>
        <source>You are playing with the %1 wordlist.</source>
        <extracomment>message line, 295 px; %1 the list&apos;s display name (bytes from the file)</extracomment>
        <translation>Anda bermain dengan daftar kata %1.</translation>
    </message>
    <message>
        <source>You did not select a valid Tarvolin v1.01 wordlist!</source>
        <extracomment>box: Warning, OK; the product name and version stay</extracomment>
        <translation>Yang Anda pilih bukan daftar kata Tarvolin v1.01 yang valid!</translation>
    </message>
    <message>
        <source>Are you sure you want load a new wordlist and restart game?</source>
        <extracomment>box: Confirm, Yes/No; the missing &quot;to&quot; is English only</extracomment>
        <translation>Anda yakin ingin memuat daftar kata baru dan memulai ulang permainan?</translation>
    </message>
    <message>
        <source>Unable to open %1
<byte value="xd"/>Error was %2</source>
        <extracomment>box: Error, OK; \n\r is the line break the code writes; %1 the chosen path, %2 an I/O error text below</extracomment>
        <translation>%1 tidak dapat dibuka
<byte value="xd"/>Kesalahan: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>box: Confirm, Yes/No</extracomment>
        <translation>Anda yakin ingin memulai permainan baru?</translation>
    </message>
    <message>
        <source>Your score is below zero.. Game will restart?</source>
        <extracomment>box: Information, OK alone (OK restarts); the English &quot;..&quot; is not copied</extracomment>
        <translation>Skor Anda di bawah nol. Mulai ulang permainan?</translation>
    </message>
    <message>
        <source>You went through 50 words! Last word was: %1.</source>
        <extracomment>box: Information, OK; %1 the last word</extracomment>
        <translation>Anda telah memainkan 50 kata! Kata terakhir: %1.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <extracomment>name prompt; its caption &quot;Tarvolin v1.01&quot; stays</extracomment>
        <translation>Masukkan nama Anda:</translation>
    </message>
    <message>
        <source>Score: %1 ...You did not get a highscore</source>
        <extracomment>box: Information, OK; %1 the score of the series; no final full stop, as in English</extracomment>
        <translation>Skor: %1 ...Anda tidak masuk tabel skor tertinggi</translation>
    </message>
    <message>
        <source>The word count %1 is below zero</source>
        <extracomment>error text; the general error report adds the full stop; %1 the count as written in the settings file</extracomment>
        <translation>Jumlah kata (%1) di bawah nol</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>error text; the report adds the full stop</extracomment>
        <translation>Kesalahan tidak dikenal</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>I/O error text; the report adds the full stop</extracomment>
        <translation>Berkas tidak ditemukan</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <extracomment>I/O error text</extracomment>
        <translation>Nama berkas tidak valid</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>I/O error text</extracomment>
        <translation>Terlalu banyak berkas yang terbuka</translation>
    </message>
    <message>
        <source>File access denied</source>
        <extracomment>I/O error text</extracomment>
        <translation>Akses ke berkas ditolak</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>I/O error text; %1 the system&apos;s error number</extracomment>
        <translation>Kesalahan I/O %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>conversion error text; %1 the text that failed (bytes from a file)</extracomment>
        <translation>“%1” bukan bilangan bulat yang valid</translation>
    </message>
    <message>
        <source>Another game is saving in this folder; please try again</source>
        <extracomment>error text of a save that waited for another running game in the same folder; the report adds the full stop</extracomment>
        <translation>Permainan lain sedang menyimpan data di folder ini; silakan coba lagi</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>box caption</extracomment>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>box caption</extracomment>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>box caption</extracomment>
        <translation>Informasi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>box caption</extracomment>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>box and name-prompt button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>box button; its key follows the translated letter</extracomment>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>name-prompt button</extracomment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Hangman Word List (*.hwl)</source>
        <extracomment>file dialog filter; the pattern stays</extracomment>
        <translation>Daftar kata hangman (*.hwl)</translation>
    </message>
    <message>
        <source>Tarvolin HighScores - %1</source>
        <extracomment>window title; %1 the list&apos;s display name, empty with no list (the layout file holds the title with nothing after &quot;- &quot;)</extracomment>
        <translation>Skor tertinggi Tarvolin - %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button 85 px; a dialog button, so its key follows the translated letter</extracomment>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Save and Close</source>
        <extracomment>button 85 px; key follows the translated letter; &quot;and Close&quot; dropped where it would not fit</extracomment>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>table header</extracomment>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>table header</extracomment>
        <translation>Skor</translation>
    </message>
    <message>
        <source># / 50</source>
        <extracomment>table header: words guessed of the series&apos; 50; the sign reads the same in every language</extracomment>
        <translation># / 50</translation>
    </message>
    <message>
        <source>Tarvolin Help</source>
        <extracomment>help window title; also the help file&apos;s &lt;title&gt;</extracomment>
        <translation>Bantuan Tarvolin</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>accessible name of the help viewer&apos;s text</extracomment>
        <translation>Teks bantuan</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s name</extracomment>
        <translation>Berkas bantuan %1 tidak ditemukan.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path</extracomment>
        <translation>Berkas bantuan %1 tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to show: it may hold at most %2 KB.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the largest size allowed in KB (1024)</extracomment>
        <translation>Berkas bantuan %1 terlalu besar untuk ditampilkan: ukurannya tidak boleh lebih dari %2 KB.</translation>
    </message>
    <message>
        <source>The help file %1 is too deeply nested to show: its HTML may nest at most %2 levels.</source>
        <extracomment>box: Error, OK; %1 the help file&apos;s path, %2 the deepest nesting of HTML elements allowed (256)</extracomment>
        <translation>Berkas bantuan %1 terlalu bertingkat untuk ditampilkan: elemen HTML-nya boleh bersarang paling banyak %2 tingkat.</translation>
    </message>
    <message>
        <source>not used</source>
        <extracomment>spoken state of a letter button (&quot;letter&quot; is feminine in fr, es, it)</extracomment>
        <translation>belum dipakai</translation>
    </message>
    <message>
        <source>in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>ada dalam kata</translation>
    </message>
    <message>
        <source>not in the word</source>
        <extracomment>spoken state of a letter button</extracomment>
        <translation>tidak ada dalam kata</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>spoken name of a letter button; %1 the letter A..Z</extracomment>
        <translation>Huruf %1</translation>
    </message>
    <message>
        <source>%1, shortcut %2</source>
        <extracomment>spoken description of a command button: %1 its hint, %2 its key (G, H, W, S or N, whatever the caption)</extracomment>
        <translation>%1, pintasan %2</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>spoken name of the word panel; %1 the word spelled out</extracomment>
        <translation>Kata: %1</translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <extracomment>spoken</extracomment>
        <translation>Skor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Words guessed: %n of %1.</source>
        <extracomment>spoken after a word ends; %n the words guessed, %1 the words played in this series</extracomment>
        <translation>
            <numerusform>Kata tertebak: %n dari %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>spoken for an empty word panel (&quot;Word: none&quot;)</extracomment>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>spoken for a hidden letter</extracomment>
        <translation>tersembunyi</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>spoken for a space in the word</extracomment>
        <translation>spasi</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses</source>
        <extracomment>name of the gallows picture; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>Salah tebak %n dari %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses.</source>
        <extracomment>spoken sentence after a guess; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>Salah tebak %n dari %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New word of %n letter(s).</source>
        <extracomment>spoken after Go!; %n the number of letters of the word (1 to 18)</extracomment>
        <translation>
            <numerusform>Kata baru terdiri atas %n huruf.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>Huruf %1 ada dalam kata.</translation>
    </message>
    <message>
        <source>%1 is not in the word.</source>
        <extracomment>spoken sentence after a guess; %1 the letter A..Z</extracomment>
        <translation>Huruf %1 tidak ada dalam kata.</translation>
    </message>
    <message>
        <source>Press Enter for the next word.</source>
        <extracomment>spoken after a word ends; Enter is the key&apos;s name as printed on the keyboard</extracomment>
        <translation>Tekan Enter untuk kata berikutnya.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses: the word is lost.</source>
        <extracomment>spoken at the tenth miss; %n the misses, %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>Salah tebak %n dari %1: kata gagal ditebak.</numerusform>
        </translation>
    </message>
    <message>
        <source>You guessed the word!</source>
        <extracomment>spoken sentence when the last letter is found</extracomment>
        <translation>Kata berhasil ditebak!</translation>
    </message>
    <message>
        <source>A new series begins.</source>
        <extracomment>spoken after New, the below-zero restart and the end of a series; the score follows as its own sentence</extracomment>
        <translation>Seri baru dimulai.</translation>
    </message>
    <message>
        <source>Your score of %1 is number %2 in the high scores.</source>
        <extracomment>spoken at the end of a series that earned a place; %1 the score, %2 the place 1 to 10</extracomment>
        <translation>Dengan skor %1, Anda menempati peringkat ke-%2 dalam tabel skor tertinggi.</translation>
    </message>
    <message>
        <source>The high-score table is empty.</source>
        <extracomment>spoken by the high-score window&apos;s button when no place of the table is filled</extracomment>
        <translation>Tabel skor tertinggi masih kosong.</translation>
    </message>
    <message>
        <source>Each row gives the place, the name, the score and the words guessed of 50.</source>
        <extracomment>spoken once before the rows of the high-score table</extracomment>
        <translation>Setiap baris berisi peringkat, nama, skor, dan jumlah kata yang tertebak dari 50.</translation>
    </message>
    <message>
        <source>Letters used: %1.</source>
        <extracomment>spoken description of the word panel; %1 the letters guessed in this word, joined by &quot;, &quot;</extracomment>
        <translation>Huruf yang dipakai: %1.</translation>
    </message>
    <message>
        <source>%1 in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 ada dalam kata</translation>
    </message>
    <message>
        <source>%1 not in the word</source>
        <extracomment>one guessed letter in &quot;Letters used: %1.&quot;; %1 the letter</extracomment>
        <translation>%1 tidak ada dalam kata</translation>
    </message>
    <message>
        <source>Usage: tarvolin [-h | --help | -v | --version]</source>
        <extracomment>--help; options stay</extracomment>
        <translation>Penggunaan: tarvolin [-h | --help | -v | --version]</translation>
    </message>
    <message>
        <source>Tarvolin is a hangman game: guess the hidden word letter by letter before the
gallows is complete. Fifty words make a series, and a good series earns a place
in the word list&apos;s high-score table.</source>
        <extracomment>--help paragraph; \n marks its line breaks, lines at most 80 columns</extracomment>
        <translation>Tarvolin adalah permainan hangman: tebak kata tersembunyi huruf demi huruf
sebelum tiang gantungan selesai. Lima puluh kata membentuk satu seri, dan seri
yang bagus mendapat tempat dalam tabel skor tertinggi daftar kata tersebut.</translation>
    </message>
    <message>
        <source>The game keeps its settings (Tarvolin.ini) and high scores (one LIST.hsc file per
word list) in the folder it is started from. The desktop menu starts it through
tarvolin-launcher, which uses the folder $XDG_DATA_HOME/tarvolin (normally
~/.local/share/tarvolin) and copies the sample word lists into it.</source>
        <extracomment>--help paragraph; file names, commands and paths stay (LIST is a stand-in for the list&apos;s name)</extracomment>
        <translation>Permainan ini menyimpan pengaturannya (Tarvolin.ini) dan skor tertinggi (satu
berkas LIST.hsc untuk setiap daftar kata) di folder tempat permainan dijalankan.
Menu desktop menjalankannya melalui tarvolin-launcher, yang memakai folder
$XDG_DATA_HOME/tarvolin (biasanya ~/.local/share/tarvolin) dan menyalin contoh
daftar kata ke dalamnya.</translation>
    </message>
    <message>
        <source>Make word lists of your own with tarvolin-wordlist.</source>
        <extracomment>--help</extracomment>
        <translation>Buat daftar kata Anda sendiri dengan tarvolin-wordlist.</translation>
    </message>
    <message>
        <source>  -h, --help     show this text</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -h, --help     tampilkan teks ini</translation>
    </message>
    <message>
        <source>  -v, --version  show the version</source>
        <extracomment>--help; the options and the column stay</extracomment>
        <translation>  -v, --version  tampilkan versi</translation>
    </message>
    <message>
        <source>Any other argument is ignored.</source>
        <extracomment>--help</extracomment>
        <translation>Argumen lain diabaikan.</translation>
    </message>
    <message>
        <source>tarvolin: this game needs a graphical display, and none could be opened</source>
        <extracomment>standard error; the program name before the colon stays</extracomment>
        <translation>tarvolin: permainan ini perlu layar grafis, tetapi tidak ada yang dapat dibuka</translation>
    </message>
    <message>
        <source>%1 found: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 ada: %2</translation>
    </message>
    <message>
        <source>%1 missed: %2</source>
        <extracomment>braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, &quot;_&quot; for a hidden letter</extracomment>
        <translation>%1 tidak ada: %2</translation>
    </message>
</context>
</TS>
