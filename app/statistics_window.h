// The Statistics window: every player's games and wins, also against each computer skill, each
// skill's share of wins, the longest and the shortest game, a chosen player's share of wins over
// time and the lengths of the games, all read from the record of games; and Reset.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "app/game_record.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tarko {

class StatisticsChart;

class StatisticsWindow : public QDialog {
public:
    /// Reads the record in `path` and shows its figures; a record that cannot be read says so.
    StatisticsWindow(const QString& path, QWidget* parent);
    ~StatisticsWindow() override;

    /// Reads the record again and shows it.
    void Reload();
    /// Asks to remove every game from the record, and does so on Yes.
    void AskReset();

    /// What is shown, as read (nothing when the record could not be read).
    const std::optional<RecordStatistics>& statistics() const { return statistics_; }
    const std::optional<RecordCharts>& charts() const { return charts_; }

private:
    void ShowCharts();

    GameRecord record_;
    QString openError_;
    QString openNote_;  // a damaged or foreign file set aside as the window opened
    std::optional<RecordStatistics> statistics_;
    std::optional<RecordCharts> charts_;
    QLabel* summary_ = nullptr;
    QTableWidget* players_ = nullptr;
    QTableWidget* skills_ = nullptr;
    QLabel* extremes_ = nullptr;
    QComboBox* chartPlayer_ = nullptr;
    StatisticsChart* chart_ = nullptr;
    QPushButton* reset_ = nullptr;
};

/// "5 games finished, 2 abandoned.": the record's count of games, in the language's plural forms.
QString GamesCountText(std::int64_t finished, std::int64_t abandoned);

/// The chart of a player's share of wins in words: the first day's share and the share over all
/// `days`.
QString SharesOverDaysText(const QString& player, const QString& firstDay, const QString& all,
                           std::int64_t days);

/// The title of the chart of a player's share of wins; "Choose a player" while none is chosen.
QString SharesChartTitle(const QString& player);

/// "1 h 02 min", "12 min 05 s" or "40 s": a game's length as the window shows it, rounded to the
/// nearest minute or second shown.
QString GameLengthText(std::int64_t ms);

/// The bucket of game lengths for a chart: a whole number of minutes, or of seconds for short
/// games, that splits the longest game into at most 30 bars. Each bar holds the lengths above its
/// start up to and including its end.
std::int64_t LengthBucketMs(std::int64_t longestMs);

}  // namespace tarko
