// The main window, where the game is played: its controls, its handlers and its start-up.
#pragma once

#include "files/HighScores.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/MainWindowOps.h"
#include "windows/HelpViewer.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QPushButton;

namespace Ui {
class MainWindow;
}

namespace tarvolin {

class Announcer;
class DialogProvider;
class HighScoreWindow;

class MainWindow : public QWidget, public MainWindowOps {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 317;
    static constexpr int ClientHeight = 251;
    static constexpr int LetterCount = 26;

    // Builds the window from its layout and creates the high-score window, hidden; runs the
    // start-up, then the high-score window's shown(), which loads the table of the list the
    // start-up named.
    MainWindow(GameState& state, HighScoreTable& table, DialogProvider& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    HighScoreWindow& highScoreWindow() const { return *highScoreWindow_; }
    // The help viewer, once Help has shown it.
    HelpViewer* helpViewer() const { return helpViewer_; }

    // The start-up: centres the status box, takes the start directory and names the list of
    // the previous run.
    void startUp();

    // Button handlers.
    void goClicked();
    void newGameClicked();
    void wordlistClicked();
    void helpClicked();
    void scoresClicked();
    void letterClicked(char letter);

    QString helpFile() const { return helpFile_; }
    // The button the game knows by this meaning.
    QPushButton* commandButton(CommandButton which) const;

    // Main-window operations.
    void SetCaption(Caption which, const PlayerText& text) override;
    void SetGaugeProgress(int percent) override;
    void SetButtonEnabled(CommandButton which, bool enabled) override;
    void ShowLetterGuessed(char letter, bool inWord) override;
    void SetLettersEnabled(bool enabled) override;
    void LoadStagePictures() override;
    void DrawStage(int misses) override;
    void Announce(const News& news) override;
    MessageResult ShowMessage(MessageKind kind, MessageButtons buttons, const PlayerText& text) override;
    std::string PromptName(const PlayerText& caption, const PlayerText& prompt,
                           const std::string& defaultText) override;
    std::optional<std::string> ChooseListFile() override;
    void ReportError(const PlayerText& error) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void stackControls();
    void loadPictures();
    void connectHandlers();
    void createHighScoreWindow();
    void prepareFirstWord();
    void describeWordPanel();

    // What a player action works on.
    Game game();
    // The 26 letter buttons, A to Z, from the layout.
    std::array<QPushButton*, LetterCount> letterButtons() const;

    // The keyboard: command letters and Enter. True when the key was taken.
    bool handleKey(QKeyEvent* event);
    void pressEnter();
    QPushButton* commandButtonForKey(int key) const;

    GameState& state_;
    HighScoreTable& table_;
    DialogProvider& dialogs_;
    // The controls of the layout.
    std::unique_ptr<Ui::MainWindow> ui_;
    QPointer<HelpViewer> helpViewer_;
    QString helpFile_;
    // The control that had the focus when the window last lost activation, so that coming
    // back (after a message box, say) gives the focus to no button when none had it.
    QPointer<QWidget> focusBeforeDeactivation_;
    bool deactivatedOnce_ = false;
    // Whether the word panel's font has been loaded ahead of the first word.
    bool firstWordPrepared_ = false;
    // Speaks the game's news through the word panel.
    Announcer* announcer_ = nullptr;
    // What the word panel shows, and the letters guessed since the letters were last enabled,
    // with whether each was in the word: what a screen reader reads there.
    std::string shownWord_;
    std::vector<std::pair<char, bool>> guesses_;
    HighScoreWindow* highScoreWindow_ = nullptr;
};

}  // namespace tarvolin
