// The main window: its controls, its button handlers, the keyboard and the main-window operations.
#include "windows/spel.h"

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
#include "windows/Panel.h"
#include "windows/Pictures.h"
#include "windows/StatusBox.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"
#include "windows/Unit3.h"
#include "windows/WindowLook.h"

#include "ui_spel.h"

#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tarvolin {
namespace {

// Half the stage picture's size, rounded down: WelkeList centres a 117 x 157 picture in its frame.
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
    return PlayerTexts::tr("Word: %1").arg(SpelledWord(caption));
}

}  // namespace

ROdivuv::ROdivuv(TGameState& state, THighScoreTable& table, DialogProvider& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), table_(table), dialogs_(dialogs), ui_(std::make_unique<Ui::ROdivuv>())
{
    createControls();
    stackControls();
    loadPictures();
    connectHandlers();
    createHighScoreWindow();
    WelkeList();
    Form3->FormCreate();
}

ROdivuv::~ROdivuv() = default;

void ROdivuv::createControls()
{
    ui_->setupUi(this);

    ApplyWindowLook(*this, QSize(ClientWidth, ClientHeight));
    ui_->Panel1->setFont(WordPanelFont());
    UseBlackTextOnLightFace(*ui_->Panel1);

    for (QPushButton* button : letterButtons()) DescribeLetterButton(*button, LetterState::NotUsed);
    for (QPushButton* button : {ui_->Start, ui_->About, ui_->Help, ui_->Button27, ui_->New})
        DescribeCommandButton(*button);
    // The layout holds the English start captions; these give them in the player's language.
    SetCaption(Caption::Statistics, PlayerText(GameWordings::Guessed, {"0", "0"}));
    SetCaption(Caption::Score, ScoreText(StartScore));
    announcer_ = new TAnnouncer(*ui_->Panel1);
    describeWordPanel();
}

void ROdivuv::stackControls()
{
    // Bottom to top; every button and panel lies above the pictures, bevels, gauge and status box.
    // Raising in this order keeps it so whatever order the layout file lists the controls in.
    using Controls = std::initializer_list<QWidget*>;
    for (QWidget* control : Controls{ui_->Image1, ui_->Gauge1, ui_->Bevel1, ui_->PaintBox1, ui_->Bevel2, ui_->Image2})
        control->raise();
    for (QPushButton* letter : letterButtons()) letter->raise();
    for (QWidget* control : Controls{ui_->Panel1, ui_->About, ui_->Start, ui_->Guess, ui_->Panel2, ui_->Help,
                                     ui_->Button27, ui_->Panel3, ui_->New})
        control->raise();
}

void ROdivuv::loadPictures()
{
    const qreal ratio = devicePixelRatioF();
    ui_->Image1->setPixmap(LoadPicture(QStringLiteral(":/background"), ratio));
    ui_->Image2->setPixmap(LoadPicture(QStringLiteral(":/title"), ratio));
}

void ROdivuv::connectHandlers()
{
    for (int i = 0; i < LetterCount; ++i) {
        const char letter = static_cast<char>('A' + i);
        connect(letterButtons()[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, letter] { ButtonClick(letter); });
    }
    connect(ui_->Start, &QPushButton::clicked, this, &ROdivuv::StartClick);
    connect(ui_->New, &QPushButton::clicked, this, &ROdivuv::NewClick);
    connect(ui_->Help, &QPushButton::clicked, this, &ROdivuv::HelpClick);
    connect(ui_->About, &QPushButton::clicked, this, &ROdivuv::AboutClick);
    connect(ui_->Button27, &QPushButton::clicked, this, &ROdivuv::Button27Click);

    // Keys typed on a focused button come here first, so a letter button never reacts to its letter.
    for (QPushButton* button : findChildren<QPushButton*>()) button->installEventFilter(this);
}

void ROdivuv::createHighScoreWindow()
{
    Form3 = new TForm3(state_, table_, *this, dialogs_, this);
}

TGame ROdivuv::game()
{
    return TGame{state_, table_, *this, *Form3};
}

std::array<QPushButton*, ROdivuv::LetterCount> ROdivuv::letterButtons() const
{
    return {ui_->Button1,  ui_->Button2,  ui_->Button3,  ui_->Button4,  ui_->Button5,  ui_->Button6,  ui_->Button7,
            ui_->Button8,  ui_->Button9,  ui_->Button10, ui_->Button11, ui_->Button12, ui_->Button13, ui_->Button14,
            ui_->Button15, ui_->Button16, ui_->Button17, ui_->Button18, ui_->Button19, ui_->Button20, ui_->Button21,
            ui_->Button22, ui_->Button23, ui_->Button24, ui_->Button25, ui_->Button26};
}

void ROdivuv::WelkeList()
{
    ui_->PaintBox1->move(static_cast<int>(ui_->Bevel2->width() * 0.5) + ui_->Bevel2->x() - HalfPictureWidth,
                    static_cast<int>(ui_->Bevel2->height() * 0.5) + ui_->Bevel2->y() - HalfPictureHeight);
    ui_->Image2->move(ui_->PaintBox1->pos());
    helpFile_ = HelpFileName;
    TGame current = game();
    StartUp(current);
}

void ROdivuv::StartClick()
{
    TGame current = game();
    GoClick(current);
}

void ROdivuv::LoadStagePictures()
{
    // The title picture goes for good: from now on the status box shows through, with its own hint.
    delete ui_->Image2;
    ui_->Image2 = nullptr;
    std::vector<LazyPicture> pictures;
    for (int stage = 0; stage <= MaxMisses; ++stage)
        pictures.emplace_back(QStringLiteral(":/BITMAP%1").arg(stage), devicePixelRatioF());
    ui_->PaintBox1->setPictures(std::move(pictures));
}

void ROdivuv::NewClick()
{
    TGame current = game();
    NewGameClick(current);
}

void ROdivuv::HelpClick()
{
    TGame current = game();
    WordlistClick(current);
}

void ROdivuv::AboutClick()
{
    ShowHelpTopic(this, dialogs_, helpViewer_, helpFile_, HelpTopic);
}

void ROdivuv::Button27Click()
{
    TGame current = game();
    ScoresClick(current);
}

void ROdivuv::ButtonClick(char letter)
{
    TGame current = game();
    LetterClick(current, letter);
}

void ROdivuv::SetCaption(Caption which, const PlayerText& text)
{
    // The message line and the title quote the list's name, which may be very long.
    const QString shown = ToCaption(Translated(text));
    switch (which) {
    case Caption::Word:
        ui_->Panel1->setCaption(shown);
        shownWord_ = text.English();
        describeWordPanel();
        break;
    case Caption::Score: ui_->Panel2->setCaption(shown); break;
    case Caption::Message: ui_->Panel3->setCaption(shown); break;
    case Caption::Statistics: ui_->Guess->setCaption(shown); break;
    case Caption::Window: setWindowTitle(shown); break;
    }
}

void ROdivuv::describeWordPanel()
{
    ui_->Panel1->setSpokenText(SpokenWordPanel(shownWord_), UsedLettersText(guesses_));
}

void ROdivuv::SetGaugeProgress(int percent)
{
    ui_->Gauge1->setProgress(percent);
}

QPushButton* ROdivuv::commandButton(CommandButton which) const
{
    switch (which) {
    case CommandButton::Go: return ui_->Start;
    case CommandButton::Help: return ui_->About;
    case CommandButton::Wordlist: return ui_->Help;
    case CommandButton::New: return ui_->New;
    case CommandButton::Scores: return ui_->Button27;
    }
    return nullptr;
}

void ROdivuv::SetButtonEnabled(CommandButton which, bool enabled)
{
    if (QPushButton* button = commandButton(which)) SetEnabled(button, enabled);
}

void ROdivuv::ShowLetterGuessed(char letter, bool inWord)
{
    if (letter < 'A' || letter > 'Z') return;
    QPushButton* button = letterButtons()[static_cast<std::size_t>(letter - 'A')];
    SetEnabled(button, false);
    DescribeLetterButton(*button, inWord ? LetterState::InTheWord : LetterState::NotInTheWord);
    guesses_.emplace_back(letter, inWord);
    describeWordPanel();
}

void ROdivuv::SetLettersEnabled(bool enabled)
{
    for (QPushButton* button : letterButtons()) {
        SetEnabled(button, enabled);
        DescribeLetterButton(*button, LetterState::NotUsed);
    }
    guesses_.clear();
    describeWordPanel();
}

void ROdivuv::DrawStage(int misses)
{
    ui_->PaintBox1->showStage(std::clamp(misses, 0, MaxMisses));
}

void ROdivuv::Announce(const News& news)
{
    // A new series is told from Go!, which is enabled then and the button Enter presses anyway,
    // so the focus never stays behind on a letter the reset disabled.
    QPushButton* at = news.id == NewsId::NewSeries ? commandButton(CommandButton::Go) : nullptr;
    announcer_->announce(SpokenNews(news), at);
    // A box may still be closing; coming back, the window keeps the focus given here.
    if (!isActiveWindow()) focusBeforeDeactivation_ = focusWidget();
}

MessageResult ROdivuv::ShowMessage(MessageKind kind, MessageButtons buttons, const PlayerText& text)
{
    const MessageResult answer = dialogs_.Message(this, kind, buttons, Translated(text));
    announcer_->boxClosed();
    return answer;
}

std::string ROdivuv::PromptName(const PlayerText& caption, const PlayerText& prompt, const std::string& defaultText)
{
    const QString name = dialogs_.NamePrompt(this, Translated(caption), Translated(prompt), ToDisplay(defaultText));
    announcer_->boxClosed();
    return FromDisplay(name);
}

std::optional<std::string> ROdivuv::ChooseListFile()
{
    const OpenDialogSettings settings{PlayerTexts::tr("Hangman Word List (*.hwl)"), QStringLiteral("hwl"),
                                      QStringLiteral("*.hwl")};
    const std::optional<QString> chosen = dialogs_.OpenFile(this, settings);
    announcer_->boxClosed();
    if (!chosen) return std::nullopt;
    return PathFromDisplay(*chosen);
}

void ROdivuv::ReportError(const PlayerText& error)
{
    ShowErrorReport(dialogs_, this, ErrorReportShown(error));
    announcer_->boxClosed();
}

bool ROdivuv::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        deactivatedOnce_ = true;
        focusBeforeDeactivation_ = focusWidget();
    }
    const bool handled = QWidget::event(event);
    // Once the window is first on the screen, and only then, so that showing it waits for nothing.
    if (event->type() == QEvent::UpdateRequest && !firstWordPrepared_) {
        firstWordPrepared_ = true;
        QMetaObject::invokeMethod(this, &ROdivuv::prepareFirstWord, Qt::QueuedConnection);
    }
    return handled;
}

void ROdivuv::prepareFirstWord()
{
    // The word panel's font is the one font the window does not show at start-up. Loading it and
    // its glyphs now, while the player reads the window, spares the first word that wait.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(ui_->Panel1->font());
    painter.drawText(0, 0, QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

bool ROdivuv::eventFilter(QObject* watched, QEvent* event)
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

void ROdivuv::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event)) QWidget::keyPressEvent(event);
}

bool ROdivuv::handleKey(QKeyEvent* event)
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

void ROdivuv::pressEnter()
{
    // Go! is the default button, but a focused push button takes Enter for itself.
    if (QPushButton* focused = FocusedButton(*this)) {
        focused->click();
        return;
    }
    if (QPushButton* go = commandButton(CommandButton::Go); go->isEnabled()) go->click();
}

QPushButton* ROdivuv::commandButtonForKey(int key) const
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
