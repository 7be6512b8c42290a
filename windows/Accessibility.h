// What screen readers learn about the game's own controls: their accessible interfaces, the
// letter and command buttons' descriptions, and spoken news given by moving the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>

class QPushButton;
class QWidget;

namespace tarvolin {

class Notice;

// News a screen reader was told just before a box opened, spoken and brailled: a box opening at
// once drops both, so the box gives them again.
struct ToldNews {
    QString spoken;
    QString brailled;
};

// Gives Panel, Gauge, StatusBox and StringGrid their roles, names, values and table cells,
// and plain top-level windows the frame role. Call once, before the first window is created.
void InstallAccessibleInterfaces();

enum class LetterState { NotUsed, InTheWord, NotInTheWord };

// "Letter A" with its state ("not used", "in the word", "not in the word") as its description.
void DescribeLetterButton(QPushButton& button, LetterState state);

// The hint followed by the shortcut letter, "Click here to begin, shortcut G", as the description.
void DescribeCommandButton(QPushButton& button);

// Screen readers speak the control that receives the focus, with its description, and a
// notification as it appears; hardly anything else that changes (a new description of the
// focused control is not spoken: Qt sends the control in place of the new text). The announcer
// gives news that way and leaves the focus where it is, so Enter, Tab, Space and the command
// letters do what they did: a notification that nothing draws speaks it. With no control focused
// the speaker takes the focus instead, the news as its description; it is no push button and Tab
// skips it, so Enter acts as with no focused control, and Tab and Shift+Tab go where they go from
// no focused control. The speaker's description always holds the last news spoken there, which
// the player hears again by asking where they are. While the window is not active (before it is
// first shown, or while a box closes) the news waits, so that it follows what the screen reader
// says of the window coming back rather than being dropped with the window it left.
// A braille display shows the focused control's name and role, or a text's line at its caret,
// and for a few seconds the line of a notification as it appears: each piece of news is flashed
// that way in its braille form, by a notification that says nothing where the focus speaks it.
// Where the focus moves to a control of a window coming back, the flash waits until the screen
// reader has shown the control, which would replace it.
class Announcer : public QObject {
public:
    // How long a flash waits after the focus has moved with news.
    static constexpr int FlashAfterFocusMs = 1000;

    explicit Announcer(QWidget& speaker);

    // `at`, when given, takes the focus and speaks the news as its description until the focus
    // leaves it; the window is then coming back from a box. `brailled` is flashed.
    void announce(const QString& news, const QString& brailled, QWidget* at = nullptr);
    // Where Shift+Tab goes from the speaker: the control `target` gives, or while it gives none,
    // where it goes from no focused control.
    void setBacktabTarget(std::function<QWidget*()> target) { backtabTarget_ = std::move(target); }
    // Flashes `brailled` once the screen reader has shown the control the focus just moved to.
    void flashLater(const QString& brailled);
    // The news told since the program last waited for input, which a box opening now would keep
    // from being heard or brailled; it is not given again.
    ToldNews takeUnheard() { return std::exchange(unheard_, ToldNews()); }
    // A box over the window has just closed: news told before the program next waits for input
    // is spoken by the focused control's description as the window comes back.
    void boxClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak(const QString& news, const QString& brailled);
    void speakWaiting();
    bool windowActive() const;
    void notify(const QString& said, const QString& brailled);
    void lend(QWidget& control, const QString& news, const QString& brailled);
    void giveBack();

    QWidget& speaker_;
    Notice* notice_;
    Notice* flash_;
    // The control whose description holds the news while it has the focus, with its own.
    QPointer<QWidget> lent_;
    QString lentDescription_;
    QString waiting_;
    ToldNews unheard_;
    QString brailleWaiting_;
    QTimer flashTimer_;
    QString flashWaiting_;
    bool boxClosing_ = false;
    std::function<QWidget*()> backtabTarget_;
};

// An announcer that only flashes, from a control of its own inside `focused`, the control that
// has the focus as its window opens: a screen reader says where a notification lies, its text or
// role, when that is outside the focused control.
Announcer& FlashesInside(QWidget& focused);

}  // namespace tarvolin
