// The options dialog: names, who plays each seat, marble colours, number of players, board style
// and size, sound and pace. OK hands the choice to the caller, which applies and stores it.
#pragma once

#include <QDialog>
#include <QRect>
#include <array>
#include <map>

#include "game/settings.h"
#include "ui/pictures.h"

class QAbstractButton;
class QButtonGroup;

namespace tarko {

// Control ids of the dialog.
inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;
inline constexpr int kTwoPlayersId = 1011;
inline constexpr int kThreePlayersId = 1012;
inline constexpr int kFourPlayersId = 1013;
inline constexpr int kWoodenBoardId = 1014;
inline constexpr int kMarbleBoardId = 1015;
inline constexpr int kBlueBoardId = 1016;
inline constexpr int kFirstNameEditId = 1017;  // seat s: 1017 + s
inline constexpr int kFirstHumanId = 1021;     // seat s: Human 1021 + 2 s, Computer 1022 + 2 s
inline constexpr int kSmallBoardId = 1029;
inline constexpr int kLargeBoardId = 1030;
inline constexpr int kSoundOnId = 1031;
inline constexpr int kFirstSkillId = 1032;  // seat s: 1032 + s (Easy, Classic, Strong, Expert)
inline constexpr int kPaceId = 1036;        // As designed, Quick
inline constexpr int kMarksId = 1037;       // Marks on marbles
inline constexpr int kLanguageId = 1038;    // the desktop's language, then each by its own name

class CSetDlg : public QDialog {
public:
    /// Builds the dialog over `parent` and fills it from the options in force (OnInitDialog).
    CSetDlg(const Options& current, const Pictures& pictures, QWidget* parent);

    /// The control with `id`, or null.
    QWidget* control(int id) const;
    /// Seat s's colour marble: it takes the focus from Tab, and Space changes the colour as a
    /// click does.
    QAbstractButton* colourMarble(int seat) const {
        return colourMarbles_[static_cast<std::size_t>(seat)];
    }
    /// Where seat s's marble is drawn and clicked, in the dialog's coordinates.
    const QRect& hitSquare(int seat) const { return hitSquares_[static_cast<std::size_t>(seat)]; }
    /// The colour seat s will have after OK.
    int colour(int seat) const { return colours_[static_cast<std::size_t>(seat)]; }

    /// What OK chose, valid once the dialog was accepted.
    const Options& chosen() const { return chosen_; }

    /// Shows the stored language choice (a code, or empty for the desktop's language).
    void SetLanguage(const QString& choice);
    /// The language chosen: a known code, or empty for the desktop's language.
    QString language() const;

    /// Disables each board size whose window does not fit a screen with `available` free (in
    /// logical pixels, `ratio` device pixels each), with a tooltip that says why. A disabled size
    /// that is in force stays checked.
    void LimitSizes(const QSize& available, double ratio = 1.0);

    /// At a table the number of players and who plays each seat are the table's: their buttons
    /// are shown disabled.
    void KeepSeats();

    /// Takes the options from the controls: names cut to 12 characters or defaulted, then the
    /// rest; the caller applies and stores them.
    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void OnInitDialog();
    /// The seat's next colour that none of the three other seats has.
    void AdvanceColour(int seat);
    /// Gives the seat's colour marble the name of its colour, for a screen reader.
    void DescribeColour(int seat);
    int CheckedId(int firstId, int lastId) const;
    void Check(int id);
    /// Enables each seat's skill box while its Computer button is checked.
    void UpdateSkillBoxes();

    Options chosen_;
    const Pictures& pictures_;
    std::array<QRect, kSeatCount> hitSquares_{};
    std::array<QAbstractButton*, kSeatCount> colourMarbles_{};  // focusable, over hitSquares_
    std::array<int, kSeatCount> colours_{};
    std::map<int, QWidget*> controls_;
};

}  // namespace tarko
