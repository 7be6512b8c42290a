// What screen readers learn about the game's own controls: their accessible interfaces, the
// letter and command buttons' descriptions, and spoken news given by moving the focus.
#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace tarvolin {

// Gives TPanel, TGauge, TStatusBox and TStringGrid their roles, names, values and table cells,
// and plain top-level windows the frame role. Call once, before the first window is created.
void InstallAccessibleInterfaces();

enum class LetterState { NotUsed, InTheWord, NotInTheWord };

// "Letter A" with its state ("not used", "in the word", "not in the word") as its description.
void DescribeLetterButton(QPushButton& button, LetterState state);

// The hint followed by the shortcut letter, "Click here to begin, shortcut G", as the description.
void DescribeCommandButton(QPushButton& button);

// Screen readers speak the control that receives the focus, with its description, and hardly
// anything else that changes. The announcer gives news that way: the news becomes the
// description of two controls that Tab skips and that are not push buttons, and the one of them
// that does not have the focus takes it, so it is spoken even when the other spoke the last news.
// With either of them focused, Enter acts as with no focused control, and Tab and Shift+Tab go
// where they go from no focused control. When another control has the focus nothing moves:
// taking it away would change what Enter presses.
class TAnnouncer : public QObject {
public:
    // `speaker` speaks the news; `standIn` only when the speaker already has the focus.
    TAnnouncer(QWidget& speaker, QWidget& standIn);

    void announce(const QString& news);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& speaker_;
    QWidget& standIn_;
};

}  // namespace tarvolin
