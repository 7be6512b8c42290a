// Accessible interfaces of the game's own controls, and the descriptions of its buttons.
#include "windows/Accessibility.h"

#include "windows/Announcements.h"
#include "windows/Bevel.h"
#include "windows/Gauge.h"
#include "windows/Panel.h"
#include "windows/ReadingLines.h"
#include "windows/StatusBox.h"
#include "windows/StringGrid.h"
#include "windows/Translation.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tarvolin {

// A control that shows nothing and takes neither the mouse nor the focus.
class Unseen : public QWidget {
public:
    explicit Unseen(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }
};

// The line a notification flashes on a braille display: screen readers braille a notification's
// labels, not its name, and speak a label's name, not its text; this label has only a text.
class NoticeLine : public Unseen {
public:
    using Unseen::Unseen;
    QString text;
};

// Speaks news as it appears: a notification for screen readers, with no size and nothing drawn.
// Its name is spoken, and its line brailled.
class Notice : public Unseen {
public:
    explicit Notice(QWidget* parent) : Unseen(parent), line(new NoticeLine(this)) { hide(); }
    NoticeLine* line;
};

// A window of its own around the notice that only flashes: before a notification that appears
// in a dialog, a screen reader says the dialog's name and role once more, unless a window lies
// nearer to the notification than the dialog.
class NoticeWindow : public Unseen {
public:
    using Unseen::Unseen;
};

// Holds the notice that only flashes its line, with no name: a screen reader says "notification"
// for a notification that appears, unless it lies in a status bar.
class NoticeBar : public Unseen {
public:
    explicit NoticeBar(QWidget* parent) : Unseen(parent), notice(new Notice(new NoticeWindow(this))) {}
    Notice* notice;
};

namespace {

class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

// The language of the game's own texts for a screen reader's voice: "en", "de", "pt-BR".
QString TextLanguage()
{
    const QString language = PlayerLanguage();
    return language.isEmpty() ? QStringLiteral("en") : QString(language).replace(u'_', u'-');
}

// The text attributes of a whole text of `length` characters in the player's language, for a
// screen reader that changes its voice by the language.
QString WholeTextInPlayersLanguage(int length, int* startOffset, int* endOffset)
{
    *startOffset = 0;
    *endOffset = length;
    return QStringLiteral("language:%1;").arg(TextLanguage());
}

// A text that can be read but not changed, with nothing selected, laid out as lines of its own
// ("\n" between them): what a screen reader reads and brailles of the game's own controls. The
// caret stands at the start of the line the control says; it is brailled, and read on focus.
class AccessibleReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleReadOnlyText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && hasText()) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    int cursorPosition() const override { return caret(); }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Review goes by where text lies on the screen; all of it lies in the control.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    // The whole text is in the player's language, for a screen reader that changes its voice.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        return WholeTextInPlayersLanguage(characterCount(), startOffset, endOffset);
    }

    using QAccessibleWidget::text;
    virtual QString shownText() const = 0;
    virtual int caret() const { return 0; }
    bool hasText() const { return !shownText().isEmpty(); }
};

// A notification's line: a label with no name, so a screen reader brailles its text and speaks
// nothing of it.
class AccessibleNoticeLine : public AccessibleReadOnlyText {
public:
    explicit AccessibleNoticeLine(NoticeLine* line) : AccessibleReadOnlyText(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
    QString shownText() const override { return static_cast<const NoticeLine*>(widget())->text; }
};

// A text of several lines that can be read but not changed.
QAccessible::State ReadOnlyLines(QAccessible::State state)
{
    state.multiLine = true;
    state.readOnly = true;
    return state;
}

// The focus is given to the word panel only to speak news (Announcer); a screen reader that
// sees the focus land there must also see a control that can hold it.
QAccessible::State WithFocusShown(QAccessible::State state, const QWidget& widget)
{
    if (widget.hasFocus()) state.focusable = true;
    return state;
}

// A panel reads as a paragraph of one line, named by its caption. A paragraph, not a label:
// screen readers leave out a label's description, and the word panel's carries the news. A
// panel with a spoken text of its own (the word panel, its word spelled out and the letters
// used) has that as its text and no name: a screen reader reads a paragraph's name and its text
// when the focus lands there, but only the text when asked where the player is, and in review.
class AccessiblePanel : public AccessibleReadOnlyText {
public:
    explicit AccessiblePanel(Panel* panel) : AccessibleReadOnlyText(panel, QAccessible::Paragraph) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return hasText() ? QString() : panel()->caption();
    }
    QAccessible::State state() const override { return WithFocusShown(QAccessibleWidget::state(), *widget()); }
    QString shownText() const override { return panel()->spokenText(); }

private:
    const Panel* panel() const { return static_cast<const Panel*>(widget()); }
};

// Lines read one at a time: a paragraph of several lines with no name, so a braille display
// shows the caret's line alone. It takes no room on the screen: review reads the control the
// lines lie over, not the lines a second time.
class AccessibleReadingLines : public AccessibleReadOnlyText {
public:
    explicit AccessibleReadingLines(ReadingLines* lines) : AccessibleReadOnlyText(lines, QAccessible::Paragraph) {}

    QRect rect() const override { return QRect(QAccessibleWidget::rect().topLeft(), QSize(0, 0)); }

    QAccessible::State state() const override { return ReadOnlyLines(QAccessibleWidget::state()); }
    QString shownText() const override { return lines()->text(); }
    int caret() const override { return lines()->caret(); }

private:
    const ReadingLines* lines() const { return static_cast<const ReadingLines*>(widget()); }
};

// The help text as a document read line by line: its name, then the line at the caret as the
// focus lands there or the player asks where they are, and each line the arrow keys reach. A
// line is a line as laid out in the window, not a whole paragraph.
class AccessibleHelpText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleHelpText(QTextBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override { return ReadOnlyLines(QAccessibleWidget::state()); }

    QString text(int startOffset, int endOffset) const override
    {
        return document().toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return document().characterCount() - 1; }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor caret(browser()->document());
        caret.setPosition(std::clamp(position, 0, characterCount()));
        browser()->setTextCursor(caret);
    }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        const QTextCursor caret = browser()->textCursor();
        *startOffset = caret.selectionStart();
        *endOffset = caret.selectionEnd();
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor caret(browser()->document());
        caret.setPosition(std::clamp(startOffset, 0, characterCount()));
        caret.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        browser()->setTextCursor(caret);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        LineAt(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        LineAt(offset, startOffset, endOffset);
        if (*startOffset == 0) {
            *endOffset = 0;
            return {};
        }
        LineAt(*startOffset - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        LineAt(offset, startOffset, endOffset);
        if (*endOffset >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        LineAt(*endOffset + 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor at(browser()->document());
        at.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect inView = browser()->cursorRect(at);
        return QRect(browser()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        browser()->ensureCursorVisible();
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        return WholeTextInPlayersLanguage(characterCount(), startOffset, endOffset);
    }

private:
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    const QTextDocument& document() const { return *browser()->document(); }

    // The laid-out line that holds `offset`, the line break after it left out.
    void LineAt(int offset, int* startOffset, int* endOffset) const
    {
        offset = std::clamp(offset, 0, characterCount());
        const QTextBlock block = document().findBlock(offset);
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid()) {
            *startOffset = block.position();
            *endOffset = block.position() + block.length() - 1;
            return;
        }
        *startOffset = block.position() + line.textStart();
        *endOffset = std::min(*startOffset + line.textLength(), block.position() + block.length() - 1);
    }
};

// The percentage bar as a progress bar whose value is the percentage of words guessed.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(gauge()->progress()) + u'%';
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}  // the player cannot change it
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Gauge* gauge() const { return static_cast<const Gauge*>(widget()); }
};

// The gallows picture, named by what it shows: the number of misses.
class AccessibleStatusBox : public QAccessibleWidget {
public:
    explicit AccessibleStatusBox(StatusBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const int stage = static_cast<const StatusBox*>(widget())->stage();
        return MissesText(stage < 0 ? 0 : stage);
    }
};

// A bevel only frames other controls; it is named by its hint.
class AccessibleBevel : public QAccessibleWidget {
public:
    explicit AccessibleBevel(Bevel* bevel) : QAccessibleWidget(bevel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
};

class AccessibleGrid;

// One cell of the text grid. Row 0 holds the column headers and column 0 the row headers.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleGridCell(StringGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && grid_ ? grid_->cell(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}  // nothing in the grid can be edited
    QRect rect() const override
    {
        if (!grid_) return {};
        const QRect inGrid = grid_->cellRect(column_, row_);
        return QRect(grid_->mapToGlobal(inGrid.topLeft()), inGrid.size());
    }
    QAccessible::Role role() const override
    {
        if (row_ == 0) return QAccessible::ColumnHeader;
        if (column_ == 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!grid_ || !grid_->isVisible()) state.invisible = true;
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<StringGrid> grid_;
    int row_;
    int column_;
};

// The text grid as a table; its cells are its children, row by row. Nothing can be selected.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~AccessibleGrid() override
    {
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (child(index)->rect().contains(x, y)) return child(index);
        return nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const int key = row * columnCount() + column;
        if (const auto found = cells_.constFind(key); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new AccessibleGridCell(grid(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QString columnDescription(int column) const override { return grid()->cell(column, 0); }
    QString rowDescription(int row) const override { return grid()->cell(0, row); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }

    // Cell interfaces by row * columns + column, created when first asked for.
    mutable QHash<int, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> AccessibleGridCell::columnHeaderCells() const
{
    if (row_ == 0 || !table()) return {};
    return {table()->tableInterface()->cellAt(0, column_)};
}

QList<QAccessibleInterface*> AccessibleGridCell::rowHeaderCells() const
{
    if (column_ == 0 || !table()) return {};
    return {table()->tableInterface()->cellAt(row_, 0)};
}

// Qt asks for each class of the object's chain in turn, most derived first; the answer is given
// at the first. A plain top-level widget, the main window, is a frame named by its caption.
QAccessibleInterface* GameControlFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* panel = qobject_cast<Panel*>(widget)) return new AccessiblePanel(panel);
    if (auto* gauge = qobject_cast<Gauge*>(widget)) return new AccessibleGauge(gauge);
    if (auto* lines = qobject_cast<ReadingLines*>(widget)) return new AccessibleReadingLines(lines);
    if (auto* help = qobject_cast<QTextBrowser*>(widget)) return new AccessibleHelpText(help);
    if (auto* box = qobject_cast<StatusBox*>(widget)) return new AccessibleStatusBox(box);
    if (auto* bevel = qobject_cast<Bevel*>(widget)) return new AccessibleBevel(bevel);
    if (auto* grid = qobject_cast<StringGrid*>(widget)) return new AccessibleGrid(grid);
    if (auto* notice = dynamic_cast<Notice*>(widget)) return new AccessibleNotice(notice);
    if (auto* bar = dynamic_cast<NoticeBar*>(widget)) return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* holder = dynamic_cast<NoticeWindow*>(widget)) return new QAccessibleWidget(holder, QAccessible::Window);
    if (auto* line = dynamic_cast<NoticeLine*>(widget)) return new AccessibleNoticeLine(line);
    if (widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// News told one after another is read as one.
void AppendSentences(QString& told, const QString& more)
{
    told = told.isEmpty() ? more : more.isEmpty() ? told : Sentences({told, more});
}

// What a screen reader reads for a control: its text where it has one, else its name.
QString SpokenText(QWidget& control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control);
    if (!iface) return {};
    if (QAccessibleTextInterface* text = iface->textInterface()) return text->text(0, text->characterCount());
    return iface->text(QAccessible::Name);
}

QString LetterStateText(LetterState state)
{
    switch (state) {
    //: spoken state of a letter button ("letter" is feminine in fr, es, it)
    case LetterState::NotUsed: return TranslationGroup::tr("not used");
    //: spoken state of a letter button
    case LetterState::InTheWord: return TranslationGroup::tr("in the word");
    //: spoken state of a letter button
    case LetterState::NotInTheWord: return TranslationGroup::tr("not in the word");
    }
    return {};
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(GameControlFactory);
}

void DescribeLetterButton(QPushButton& button, LetterState state)
{
    //: spoken name of a letter button; %1 the letter A..Z
    button.setAccessibleName(TranslationGroup::tr("Letter %1").arg(button.text()));
    button.setAccessibleDescription(LetterStateText(state));
}

void DescribeCommandButton(QPushButton& button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    if (mnemonic.isEmpty()) return;
    // The game takes the letter alone as well as with Alt; the letter alone is what is said.
    const QString letter = mnemonic.toString().section(u'+', -1);
    //: spoken description of a command button: %1 its hint, %2 its key (G, H, W, S or N, whatever the caption)
    button.setAccessibleDescription(TranslationGroup::tr("%1, shortcut %2").arg(button.toolTip(), letter));
}

Announcer::Announcer(QWidget& speaker)
    : QObject(&speaker), speaker_(speaker), notice_(new Notice(&speaker)), flash_((new NoticeBar(&speaker))->notice)
{
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(FlashAfterFocusMs);
    connect(&flashTimer_, &QTimer::timeout, this, [this] { notify(QString(), std::exchange(flashWaiting_, QString())); });
    speaker_.installEventFilter(this);
    speaker_.window()->installEventFilter(this);
    // Waiting news follows what the screen reader says of the control that has the focus as the
    // window comes back, or it would be dropped with the events of the window it left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == speaker_.window()) speakWaiting();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (now && now == speaker_.window()->windowHandle()) speakWaiting();
    });
}

bool Announcer::windowActive() const
{
    // The window system's word, not only Qt's: a window that takes the keyboard back from a closing
    // box is active to Qt at once, and to the screen reader only once the window system says so.
    const QWidget* window = speaker_.window();
    return window->isActiveWindow() && window->windowHandle() &&
           QGuiApplication::focusWindow() == window->windowHandle();
}

void Announcer::speakWaiting()
{
    const auto speakIfStillWaiting = [this] {
        if (!waiting_.isEmpty() && windowActive())
            speak(std::exchange(waiting_, QString()), std::exchange(brailleWaiting_, QString()));
    };
    QMetaObject::invokeMethod(this, speakIfStillWaiting, Qt::QueuedConnection);
}

void Announcer::announce(const QString& news, const QString& brailled, QWidget* at)
{
    // Heard once the program waits for input, unless a box comes first.
    if (unheard_.spoken.isEmpty())
        QMetaObject::invokeMethod(this, [this] { unheard_ = ToldNews(); }, Qt::QueuedConnection);
    AppendSentences(unheard_.spoken, news);
    AppendSentences(unheard_.brailled, brailled);
    QWidget* window = speaker_.window();
    if (at) return lend(*at, news, brailled);
    if (boxClosing_) {
        // The screen reader hears of the window coming back later than Qt, and would drop a
        // notification sent before that; it reads the focused control's description then.
        QWidget* focused = window->focusWidget();
        if (focused && focused != &speaker_) return lend(*focused, news, brailled);
        speaker_.setAccessibleDescription(news);
        if (!focused) speaker_.setFocus(Qt::OtherFocusReason);
        flashLater(brailled);
        return;
    }
    if (!windowActive()) {
        AppendSentences(waiting_, news);
        AppendSentences(brailleWaiting_, brailled);
        return;
    }
    speak(news, brailled);
}

void Announcer::boxClosed()
{
    if (boxClosing_) return;
    boxClosing_ = true;
    QMetaObject::invokeMethod(this, [this] { boxClosing_ = false; }, Qt::QueuedConnection);
}

void Announcer::speak(const QString& news, const QString& brailled)
{
    QWidget* focused = speaker_.window()->focusWidget();
    // The speaker's description is read again when the player asks where they are there.
    if (!focused || focused == &speaker_) speaker_.setAccessibleDescription(news);
    if (!focused) {
        // The focus landing on the speaker says the news; the braille display shows the line
        // once the speaker is shown there.
        speaker_.setFocus(Qt::OtherFocusReason);
        notify(QString(), brailled);
        return;
    }
    // Focused, the speaker says its text first, as the focus landing there would.
    notify(focused == &speaker_ ? SpokenText(speaker_) + QStringLiteral(". ") + news : news, brailled);
}

void Announcer::notify(const QString& said, const QString& brailled)
{
    // One notice at a time: the one that speaks, or the one that only flashes.
    Notice* shown = said.isEmpty() ? flash_ : notice_;
    notice_->hide();
    flash_->hide();
    shown->setAccessibleName(said);
    // A screen reader leaves out a notification's label whose text its name holds, as said
    // already; a no-break space, which a display shows as any space, keeps the line apart.
    shown->line->text = brailled;
    if (const qsizetype space = brailled.indexOf(u' '); space >= 0 && said.contains(brailled))
        shown->line->text[space] = QChar(0xA0);
    shown->show();
}

void Announcer::flashLater(const QString& brailled)
{
    // Only once the screen reader has shown the window coming back, which would replace it.
    flashTimer_.start();
    flashWaiting_ = brailled;
}

void Announcer::lend(QWidget& control, const QString& news, const QString& brailled)
{
    if (&control != lent_) {
        giveBack();
        lent_ = &control;
        lentDescription_ = control.accessibleDescription();
        control.installEventFilter(this);
    }
    control.setAccessibleDescription(news);
    control.setFocus(Qt::OtherFocusReason);
    flashLater(brailled);
}

void Announcer::giveBack()
{
    if (!lent_) return;
    lent_->removeEventFilter(this);
    lent_->setAccessibleDescription(lentDescription_);
    lent_ = nullptr;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Given back once the focus has moved on, so the screen reader does not read the control's
    // own description as news of the control it is leaving.
    if (watched == lent_ && event->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(
            this, [this, control = lent_] { if (control == lent_) giveBack(); }, Qt::QueuedConnection);
    // With no control to take the focus back, the speaker takes it for the waiting news.
    if (watched == speaker_.window() && event->type() == QEvent::WindowActivate && !speaker_.window()->focusWidget())
        speakWaiting();
    // Tab moves on from wherever the focus sits in the tab chain; from the speaker it moves on
    // as from no focused control, to the first or last enabled button, unless Shift+Tab has a
    // target of its own.
    if (watched == &speaker_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (QWidget* back = key->key() == Qt::Key_Backtab && backtabTarget_ ? backtabTarget_() : nullptr) {
                back->setFocus(Qt::BacktabFocusReason);
                return true;
            }
            QWidget* window = speaker_.window();
            speaker_.clearFocus();
            QApplication::sendEvent(window, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

Announcer& FlashesInside(QWidget& focused)
{
    return *new Announcer(*new Unseen(&focused));
}

}  // namespace tarvolin
