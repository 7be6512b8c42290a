// The main window: its controls, its button handlers, the keyboard and the main-window operations.
#include "windows/MainWindow.h"

#include "game/Events.h"
#include "game/Series.h"
#include "game/Wordings.h"
#include "windows/Accessibility.h"
#include "windows/Announcements.h"
#include "windows/CaptionText.h"
#include "windows/Dialogs.h"
#include "windows/EnterKey.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/Gauge.h"
#include "windows/HelpViewer.h"
#include "windows/HighScoreWindow.h"
#include "windows/Panel.h"
#include "windows/Pictures.h"
#include "windows/StatusBox.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include "ui_MainWindow.h"

#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tarvolin {
namespace {

// Half the stage picture's size, rounded down: the start-up centres a 117 x 157 picture in its frame.
constexpr int HalfPictureWidth = 58;
constexpr int HalfPictureHeight = 78;

const QString HelpFileName = QStringLiteral("Tarvolin.HLP");
const QString HelpTopic = QStringLiteral("Main");

// A button disabled while it has the focus leaves the window with no focused control. Qt would
// pass the focus on to the next button, and the next Enter would press that one: Help after Go!,
// or the next letter after a letter pressed with Enter.
void SetEnabled(QPushButton* button, bool enabled)
{
    if (!enabled && button->window()->focusWidget() == button) button->clearFocus();
    button->setEnabled(enabled);
}

// The word panel's caption spelled out for a screen reader.
QString SpokenWordPanel(const std::string& caption)
{
    //: spoken name of the word panel; %1 the word spelled out
    return TranslationGroup::tr("Word: %1").arg(SpelledWord(caption));
}

}  // namespace

MainWindow::MainWindow(GameState& state, HighScoreTable& table, DialogProvider& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), table_(table), dialogs_(dialogs), ui_(std::make_unique<Ui::MainWindow>())
{
    createControls();
    stackControls();
    loadPictures();
    connectHandlers();
    createHighScoreWindow();
    startUp();
    highScoreWindow_->shown();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    ui_->setupUi(this);

    ApplyWindowLook(*this, QSize(ClientWidth, ClientHeight));
    ui_->wordPanel->setFont(WordPanelFont());
    UseBlackTextOnLightFace(*ui_->wordPanel);

    for (QPushButton* button : letterButtons()) DescribeLetterButton(*button, LetterState::NotUsed);
    for (QPushButton* button :
         {ui_->goButton, ui_->helpButton, ui_->wordlistButton, ui_->scoresButton, ui_->newGameButton})
        DescribeCommandButton(*button);
    // The layout holds the English start captions; these give them in the player's language.
    SetCaption(Caption::Statistics, PlayerText(GameWordings::Guessed, 0, {"0"}));
    SetCaption(Caption::Score, ScoreText(StartScore));
    announcer_ = new Announcer(*ui_->wordPanel);
    // The word panel stands after the letters: Shift+Tab from its news goes back to the last
    // letter that can still be guessed.
    announcer_->setBacktabTarget([this]() -> QWidget* {
        const auto letters = letterButtons();
        const auto last = std::find_if(letters.rbegin(), letters.rend(), [](QPushButton* b) { return b->isEnabled(); });
        return last == letters.rend() ? nullptr : *last;
    });
    describeWordPanel();
}

void MainWindow::stackControls()
{
    // Bottom to top; every button and panel lies above the pictures, bevels, gauge and status box.
    // Raising in this order keeps it so whatever order the layout file lists the controls in.
    using Controls = std::initializer_list<QWidget*>;
    for (QWidget* control : Controls{ui_->background, ui_->guessedGauge, ui_->statisticsFrame, ui_->statusBox,
                                     ui_->statusFrame, ui_->titlePicture})
        control->raise();
    for (QPushButton* letter : letterButtons()) letter->raise();
    for (QWidget* control : Controls{ui_->wordPanel, ui_->helpButton, ui_->goButton, ui_->statisticsLabel,
                                     ui_->scorePanel, ui_->wordlistButton, ui_->scoresButton, ui_->messageLine,
                                     ui_->newGameButton})
        control->raise();
}

void MainWindow::loadPictures()
{
    const qreal ratio = devicePixelRatioF();
    ui_->background->setPixmap(LoadPicture(QStringLiteral(":/background"), ratio));
    ui_->titlePicture->setPixmap(LoadPicture(QStringLiteral(":/title"), ratio));
}

void MainWindow::connectHandlers()
{
    for (int i = 0; i < LetterCount; ++i) {
        const char letter = static_cast<char>('A' + i);
        connect(letterButtons()[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, letter] { letterClicked(letter); });
    }
    connect(ui_->goButton, &QPushButton::clicked, this, &MainWindow::goClicked);
    connect(ui_->newGameButton, &QPushButton::clicked, this, &MainWindow::newGameClicked);
    connect(ui_->wordlistButton, &QPushButton::clicked, this, &MainWindow::wordlistClicked);
    connect(ui_->helpButton, &QPushButton::clicked, this, &MainWindow::helpClicked);
    connect(ui_->scoresButton, &QPushButton::clicked, this, &MainWindow::scoresClicked);

    // Keys typed on a focused button come here first, so a letter button never reacts to its letter.
    for (QPushButton* button : findChildren<QPushButton*>()) button->installEventFilter(this);
}

void MainWindow::createHighScoreWindow()
{
    highScoreWindow_ = new HighScoreWindow(state_, table_, *this, dialogs_, this);
}

Game MainWindow::game()
{
    return Game{state_, table_, *this, *highScoreWindow_};
}

std::array<QPushButton*, MainWindow::LetterCount> MainWindow::letterButtons() const
{
    return {ui_->letterButtonA, ui_->letterButtonB, ui_->letterButtonC, ui_->letterButtonD, ui_->letterButtonE,
            ui_->letterButtonF, ui_->letterButtonG, ui_->letterButtonH, ui_->letterButtonI, ui_->letterButtonJ,
            ui_->letterButtonK, ui_->letterButtonL, ui_->letterButtonM, ui_->letterButtonN, ui_->letterButtonO,
            ui_->letterButtonP, ui_->letterButtonQ, ui_->letterButtonR, ui_->letterButtonS, ui_->letterButtonT,
            ui_->letterButtonU, ui_->letterButtonV, ui_->letterButtonW, ui_->letterButtonX, ui_->letterButtonY,
            ui_->letterButtonZ};
}

void MainWindow::startUp()
{
    ui_->statusBox->move(static_cast<int>(ui_->statusFrame->width() * 0.5) + ui_->statusFrame->x() - HalfPictureWidth,
                         static_cast<int>(ui_->statusFrame->height() * 0.5) + ui_->statusFrame->y() - HalfPictureHeight);
    ui_->titlePicture->move(ui_->statusBox->pos());
    helpFile_ = HelpFileName;
    Game current = game();
    StartUp(current);
}

void MainWindow::goClicked()
{
    Game current = game();
    GoClick(current);
}

void MainWindow::LoadStagePictures()
{
    // The title picture goes for good: from now on the status box shows through, with its own hint.
    delete ui_->titlePicture;
    ui_->titlePicture = nullptr;
    std::vector<LazyPicture> pictures;
    for (int stage = 0; stage <= MaxMisses; ++stage)
        pictures.emplace_back(QStringLiteral(":/BITMAP%1").arg(stage), devicePixelRatioF());
    ui_->statusBox->setPictures(std::move(pictures));
}

void MainWindow::newGameClicked()
{
    Game current = game();
    NewGameClick(current);
}

void MainWindow::wordlistClicked()
{
    Game current = game();
    WordlistClick(current);
}

void MainWindow::helpClicked()
{
    ShowHelpTopic(this, dialogs_, helpViewer_, helpFile_, HelpTopic);
}

void MainWindow::scoresClicked()
{
    Game current = game();
    ScoresClick(current);
}

void MainWindow::letterClicked(char letter)
{
    Game current = game();
    LetterClick(current, letter);
}

void MainWindow::SetCaption(Caption which, const PlayerText& text)
{
    // The message line and the title quote the list's name, which may be very long.
    const QString shown = ToCaption(Translated(text));
    switch (which) {
    case Caption::Word:
        ui_->wordPanel->setCaption(shown);
        shownWord_ = text.English();
        describeWordPanel();
        break;
    case Caption::Score: ui_->scorePanel->setCaption(shown); break;
    case Caption::Message: ui_->messageLine->setCaption(shown); break;
    case Caption::Statistics: ui_->statisticsLabel->setCaption(shown); break;
    case Caption::Window: setWindowTitle(shown); break;
    }
}

void MainWindow::describeWordPanel()
{
    ui_->wordPanel->setSpokenText(SpokenWordPanel(shownWord_), UsedLettersText(guesses_));
}

void MainWindow::SetGaugeProgress(int percent)
{
    ui_->guessedGauge->setProgress(percent);
}

QPushButton* MainWindow::commandButton(CommandButton which) const
{
    switch (which) {
    case CommandButton::Go: return ui_->goButton;
    case CommandButton::Help: return ui_->helpButton;
    case CommandButton::Wordlist: return ui_->wordlistButton;
    case CommandButton::New: return ui_->newGameButton;
    case CommandButton::Scores: return ui_->scoresButton;
    }
    return nullptr;
}

void MainWindow::SetButtonEnabled(CommandButton which, bool enabled)
{
    if (QPushButton* button = commandButton(which)) SetEnabled(button, enabled);
}

void MainWindow::ShowLetterGuessed(char letter, bool inWord)
{
    if (letter < 'A' || letter > 'Z') return;
    QPushButton* button = letterButtons()[static_cast<std::size_t>(letter - 'A')];
    SetEnabled(button, false);
    DescribeLetterButton(*button, inWord ? LetterState::InTheWord : LetterState::NotInTheWord);
    guesses_.emplace_back(letter, inWord);
    describeWordPanel();
}

void MainWindow::SetLettersEnabled(bool enabled)
{
    for (QPushButton* button : letterButtons()) {
        SetEnabled(button, enabled);
        DescribeLetterButton(*button, LetterState::NotUsed);
    }
    guesses_.clear();
    describeWordPanel();
}

void MainWindow::DrawStage(int misses)
{
    ui_->statusBox->showStage(std::clamp(misses, 0, MaxMisses));
}

void MainWindow::Announce(const News& news)
{
    // A new series is told from Go!, which is enabled then and the button Enter presses anyway,
    // so the focus never stays behind on a letter the reset disabled.
    QPushButton* at = news.id == NewsId::NewSeries ? commandButton(CommandButton::Go) : nullptr;
    announcer_->announce(SpokenNews(news), BrailleNews(news, shownWord_), at);
    // A box may still be closing; coming back, the window keeps the focus given here.
    if (!isActiveWindow()) focusBeforeDeactivation_ = focusWidget();
}

MessageResult MainWindow::ShowMessage(MessageKind kind, MessageButtons buttons, const PlayerText& text)
{
    const MessageResult answer = dialogs_.Message(this, kind, buttons, Translated(text), announcer_->takeUnheard());
    announcer_->boxClosed();
    return answer;
}

std::string MainWindow::PromptName(const PlayerText& caption, const PlayerText& prompt, const std::string& defaultText)
{
    const QString name = dialogs_.NamePrompt(this, Translated(caption), Translated(prompt), ToDisplay(defaultText));
    announcer_->boxClosed();
    return FromDisplay(name);
}

std::optional<std::string> MainWindow::ChooseListFile()
{
    //: file dialog filter; the pattern stays
    const OpenDialogSettings settings{TranslationGroup::tr("Hangman Word List (*.hwl)"), QStringLiteral("hwl"),
                                      QStringLiteral("*.hwl")};
    const std::optional<QString> chosen = dialogs_.OpenFile(this, settings);
    announcer_->boxClosed();
    if (!chosen) return std::nullopt;
    return PathFromDisplay(*chosen);
}

void MainWindow::ReportError(const PlayerText& error)
{
    ShowErrorReport(dialogs_, this, TranslatedErrorReport(error));
    announcer_->boxClosed();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        deactivatedOnce_ = true;
        focusBeforeDeactivation_ = focusWidget();
    }
    const bool handled = QWidget::event(event);
    // Once the window is first on the screen, and only then, so that showing it waits for nothing.
    if (event->type() == QEvent::UpdateRequest && !firstWordPrepared_) {
        firstWordPrepared_ = true;
        QMetaObject::invokeMethod(this, &MainWindow::prepareFirstWord, Qt::QueuedConnection);
    }
    return handled;
}

void MainWindow::prepareFirstWord()
{
    // The word panel's font is the one font the window does not show at start-up. Loading it and
    // its glyphs now, while the player reads the window, spares the first word that wait.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(ui_->wordPanel->font());
    painter.drawText(0, 0, QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt hands the focus to the first enabled button when a window with no focused button is
    // activated again; the next Enter would press that button instead of Go!.
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && deactivatedOnce_ &&
        !qobject_cast<QPushButton*>(focusBeforeDeactivation_.data())) {
        if (auto* button = qobject_cast<QPushButton*>(watched))
            QMetaObject::invokeMethod(button, [button] { button->clearFocus(); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) &&
        handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event)) QWidget::keyPressEvent(event);
}

bool MainWindow::handleKey(QKeyEvent* event)
{
    const int key = event->key();
    if (IsEnter(*event)) {
        if (IsPlainEnter(*event)) pressEnter();
        return true;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters are guessed only by pressing their buttons; a typed letter presses one of the
        // five command buttons at most, with or without Alt and in either case.
        const bool commandKey = !(HeldModifiers(*event) & (Qt::ControlModifier | Qt::MetaModifier));
        if (QPushButton* button = commandKey ? commandButtonForKey(key) : nullptr; button && button->isEnabled())
            button->click();
        return true;
    }
    return false;
}

void MainWindow::pressEnter()
{
    // Go! is the default button, but a focused push button takes Enter for itself.
    if (QPushButton* focused = FocusedButton(*this)) {
        focused->click();
        return;
    }
    if (QPushButton* go = commandButton(CommandButton::Go); go->isEnabled()) go->click();
}

QPushButton* MainWindow::commandButtonForKey(int key) const
{
    switch (key) {
    case Qt::Key_G: return commandButton(CommandButton::Go);
    case Qt::Key_H: return commandButton(CommandButton::Help);
    case Qt::Key_W: return commandButton(CommandButton::Wordlist);
    case Qt::Key_S: return commandButton(CommandButton::Scores);
    case Qt::Key_N: return commandButton(CommandButton::New);
    default: return nullptr;
    }
}

}  // namespace tarvolin
