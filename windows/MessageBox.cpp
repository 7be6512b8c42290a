// The game's modal message box and the general error report box.
#include "windows/MessageBox.h"

#include "windows/EnterKey.h"
#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarvolin {
namespace {

QString CaptionOf(MessageKind kind)
{
    switch (kind) {
    //: box caption
    case MessageKind::Warning: return TranslationGroup::tr("Warning");
    //: box caption
    case MessageKind::Error: return TranslationGroup::tr("Error");
    //: box caption
    case MessageKind::Information: return TranslationGroup::tr("Information");
    //: box caption
    case MessageKind::Confirm: return TranslationGroup::tr("Confirm");
    }
    return {};
}

QStyle::StandardPixmap IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error: return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information: return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirm: return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The widest a line of text may grow before it wraps, like a system message box: about half
// the screen, but never narrower than a comfortable reading width.
int WrapWidth(const QWidget* box)
{
    int limit = 500;
    if (const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen())
        limit = qMax(limit / 2, qMin(limit, screen->availableGeometry().width() / 2));
    return limit;
}

// The key of the button's underlined letter, without its modifier.
int UnderlinedKey(const QPushButton& button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

}  // namespace

MessageBox::MessageBox(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text)
    : QDialog(parent)
{
    build(CaptionOf(kind), IconOf(kind), buttons, text);
}

MessageBox::MessageBox(QWidget* parent, const QString& caption, QStyle::StandardPixmap icon,
                         MessageButtons buttons, const QString& text)
    : QDialog(parent)
{
    build(caption, icon, buttons, text);
}

// Line breaks in game texts come as CR, LF or a pair of them in either order; each is one break.
QString MessageBox::DisplayLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void MessageBox::build(const QString& caption, QStyle::StandardPixmap icon, MessageButtons buttons,
                        const QString& rawText)
{
    const QString text = DisplayLines(rawText);
    buttons_ = buttons;
    ApplyDialogLook(*this, caption);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("messageText"));
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setText(text);
    textLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Short texts keep their own width; long ones wrap at the limit.
    const int naturalWidth = textLabel->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, text).width();
    const int textWidth = qMin(naturalWidth, WrapWidth(this));
    textLabel->setWordWrap(naturalWidth > textWidth);
    textLabel->setFixedWidth(textWidth + 2);

    auto* content = new QHBoxLayout;
    content->setSpacing(16);
    content->addWidget(iconLabel, 0, Qt::AlignTop);
    content->addWidget(textLabel, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    const bool yesNo = buttons == MessageButtons::YesNo;
    first_ = new QPushButton(yesNo ?
                                 //: box button; its key follows the translated letter
                                 TranslationGroup::tr("&Yes") :
                                 //: box and name-prompt button
                                 TranslationGroup::tr("OK"),
                             this);
    buttonRow->addWidget(first_);
    connect(first_, &QPushButton::clicked, this,
            [this, yesNo] { press(yesNo ? MessageResult::Yes : MessageResult::Ok); });
    if (yesNo) {
        //: box button; its key follows the translated letter
        second_ = new QPushButton(TranslationGroup::tr("&No"), this);
        buttonRow->addWidget(second_);
        connect(second_, &QPushButton::clicked, this, [this] { press(MessageResult::No); });
    }
    buttonRow->addStretch(1);
    for (QPushButton* button : {first_, second_}) {
        if (button) button->setMinimumWidth(75);
    }
    first_->setDefault(true);
    first_->setFocus();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 12);
    outer->setSpacing(16);
    outer->addLayout(content);
    outer->addLayout(buttonRow);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

MessageResult MessageBox::Ask(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                              const ToldNews& news)
{
    MessageBox box(parent, kind, buttons, text);
    if (!news.spoken.isEmpty()) box.first_->setAccessibleDescription(news.spoken);
    if (!news.brailled.isEmpty()) FlashesInside(*box.first_).flashLater(news.brailled);
    return box.run();
}

void MessageBox::ReportError(QWidget* parent, const QString& text)
{
    MessageBox box(parent, QStringLiteral("Tarvolin"), QStyle::SP_MessageBoxCritical, MessageButtons::Ok, text);
    box.run();
}

MessageResult MessageBox::run()
{
    result_ = MessageResult::Cancel;
    exec();
    return result_;
}

void MessageBox::press(MessageResult result)
{
    result_ = result;
    done(result == MessageResult::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void MessageBox::reject()
{
    // Only the close box comes here (Esc is handled as a button press): it answers Cancel.
    press(MessageResult::Cancel);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = HeldModifiers(*event);
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        press(buttons_ == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok);
        return;
    }
    // As in a system message box, the underlined letters work without Alt too; which letters
    // they are follows the buttons' captions in the player's language (J and N in German).
    if (buttons_ == MessageButtons::YesNo && !(modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QPushButton* button : {first_, second_}) {
            if (event->key() == UnderlinedKey(*button)) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tarvolin
