// The Statistics window, read from the record of games. The charts are drawn with QPainter: Qt
// Charts is offered under the GPL only, not the LGPL, which a program under our licence cannot use.
#include "app/statistics_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/translated_wording.h"

namespace tarko {

namespace {

// A text named by one of the tables below (the literal texts are translated where they stand,
// where lupdate finds them).
QString Tr(const char* text) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks; a text not found under it
    // comes back untranslated.
    return QCoreApplication::translate("StatisticsWindow", text);
}

// Entry k names the skill whose figures stand at index k in the record's arrays, and it also heads
// column 4 + k of the players table, so the order here has to follow the record's.
const std::array<const char*, kRecordSkillCount> kSkillNames{
    QT_TRANSLATE_NOOP("StatisticsWindow", "Easy"), QT_TRANSLATE_NOOP("StatisticsWindow", "Classic"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Strong"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Expert")};

// The percentage has one decimal in the user's number format: 1 win in 3 games gives "33.3 %"
// where the decimal sign is a point. The test for no games also keeps the division from a zero
// divisor.
QString Share(std::int64_t wins, std::int64_t games) {
    if (games <= 0) {
        return QStringLiteral("-");
    }
    return QLocale().toString(100.0 * static_cast<double>(wins) / static_cast<double>(games), 'f',
                              1) +
           QStringLiteral(" %");
}

// "wins of games (share)", or "-" for no game.
QString WinsOf(std::int64_t wins, std::int64_t games) {
    if (games <= 0) {
        return QStringLiteral("-");
    }
    // The share goes in last, so its own percent sign is not scanned by a later arg().
    return QCoreApplication::translate("StatisticsWindow", "%1 of %2 (%3)")
        .arg(wins)
        .arg(games)
        .arg(Share(wins, games));
}

// The item has no parent; the table takes ownership when it is handed to setItem(). Numbers are
// aligned right so that their digits line up down the column.
QTableWidgetItem* Cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

QTableWidget* MakeTable(const QStringList& headers, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move within it
    table->setAccessibleName(name);
    // Each column as wide as its header and cells, the last one taking the rest, with any
    // number of rows (none after Reset too).
    QHeaderView* header = table->horizontalHeader();
    // The loop stops one short of the end, because the last column gets its own mode below.
    for (int c = 0; c + 1 < table->columnCount(); ++c) {
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    header->setSectionResizeMode(table->columnCount() - 1, QHeaderView::Stretch);
    return table;
}

}  // namespace

QString GamesCountText(std::int64_t finished, std::int64_t abandoned) {
    // Each number takes its own plural form; the two halves are joined as the language joins them.
    const int done = static_cast<int>(finished);
    // Both counts are narrowed because translate() takes the number for %n as an int.
    const int left = static_cast<int>(abandoned);
    // The third argument only tells translators which text is meant. With no translation loaded,
    // %n still becomes the number but no plural form is chosen, so a count of 1 would read "1
    // games finished".
    return QCoreApplication::translate("StatisticsWindow", "%1, %2.", "games finished, abandoned")
        .arg(QCoreApplication::translate("StatisticsWindow", "%n games finished", "statistics",
                                         done),
             QCoreApplication::translate("StatisticsWindow", "%n abandoned", "games", left));
}

QString SharesOverDaysText(const QString& player, const QString& firstDay, const QString& all,
                           std::int64_t days) {
    const int count = static_cast<int>(days);
    // translate() puts the count in for %n first. The three strings then go in with a single arg()
    // call, which replaces them in one pass, so a player's name that contains "%2" stays as it is.
    return QCoreApplication::translate(
               "StatisticsWindow",
               "%1 won %2 of the games of the first day and %3 of all games over %n days.",
               "screen reader: the chart", count)
        .arg(player, firstDay, all);
}

// Negative lengths count as zero. The unit is chosen from the rounded seconds, not from the
// milliseconds, so 59,500 ms becomes 60 seconds and reads "1 min 00 s", not "60 s".
QString GameLengthText(std::int64_t ms) {
    // Rounded to the nearest unit shown, alike for the longest game and the chart's axis.
    const std::int64_t seconds = (std::max<std::int64_t>(0, ms) + 500) / 1000;
    // Pads the smaller unit to two digits, 5 becoming "05".
    const auto two = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QChar('0')); };
    if (seconds >= 3600) {
        // From an hour up the seconds are rounded into minutes before the split into hours, so a
        // carry reaches the hours: 3,725 s gives 62 minutes, "1 h 02 min", and 7,170 s gives 120
        // minutes, "2 h 00 min".
        const std::int64_t minutes = (seconds + 30) / 60;
        return QCoreApplication::translate("StatisticsWindow", "%1 h %2 min")
            .arg(minutes / 60)
            .arg(two(minutes % 60));
    }
    if (seconds >= 60) {
        return QCoreApplication::translate("StatisticsWindow", "%1 min %2 s")
            .arg(seconds / 60)
            .arg(two(seconds % 60));
    }
    return QCoreApplication::translate("StatisticsWindow", "%1 s").arg(seconds);
}

QString SharesChartTitle(const QString& player) {
    return player.isEmpty()
               ? QCoreApplication::translate("StatisticsWindow", "Choose a player",
                                             "the chart's title while no player is chosen")
               : QCoreApplication::translate("StatisticsWindow", "Share of wins of %1, over time")
                     .arg(player);
}

// The result is at least one second, even for a longest game of 0, so callers can divide by it.
std::int64_t LengthBucketMs(std::int64_t longestMs) {
    constexpr std::int64_t kBars = 30;
    // Whole minutes are used from ten minutes up, whole seconds below that.
    const std::int64_t unit = longestMs >= 10 * 60000 ? 60000 : 1000;
    // Division rounded up, so that 30 buckets reach the longest game. For 95,000 ms the unit is
    // 1,000 and 124,999 / 30,000 gives 4: buckets of 4 s, 24 of which cover the game. For 45
    // minutes it gives 2, buckets of two minutes.
    const std::int64_t units =
        std::max<std::int64_t>(1, (longestMs + unit * kBars - 1) / (unit * kBars));
    return units * unit;
}

// Two charts side by side: a player's share of wins, all games up to each day, and the number of
// games of each length.
class StatisticsChart : public QWidget {
public:
    explicit StatisticsChart(QWidget* parent) : QWidget(parent) {
        setMinimumSize(560, 200);
        setFocusPolicy(Qt::TabFocus);  // a screen reader reaches the chart's description
        setAccessibleName(QCoreApplication::translate("StatisticsWindow", "Charts"));
    }

    // The chart keeps its own copies and paints from them later. Both have to be stored before
    // Describe() runs, since it reads them; update() only schedules the repaint.
    void SetCharts(const std::optional<RecordCharts>& charts, const QString& player) {
        charts_ = charts;
        player_ = player;
        setAccessibleDescription(Describe());
        update();
    }

protected:
    // Both charts share one painter, and each leaves its pen and brush behind for what is drawn
    // next. DrawShares has to end with no brush, or the frame that DrawLengths draws first would
    // be filled.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.setRenderHint(QPainter::Antialiasing);
        const int half = width() / 2;
        DrawShares(painter, QRect(0, 0, half, height()).adjusted(8, 8, -8, -8));
        // The right half takes what the division left over: a width of 721 splits into 360 and
        // 361.
        DrawLengths(painter, QRect(half, 0, width() - half, height()).adjusted(8, 8, -8, -8));
        if (hasFocus()) {
            painter.setPen(QPen(palette().highlight().color(), 2));
            // DrawLengths leaves the highlight brush set; without this reset the focus frame would
            // be filled and cover both charts.
            painter.setBrush(Qt::NoBrush);
            // Drawn one pixel inside the edge, so that the pen of width 2 is not cut off by the
            // widget's border.
            painter.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }

private:
    // The plotting area of `box` below its title, with room for the axis texts.
    static QRect PlotArea(const QRect& box, const QFontMetrics& metrics) {
        // "100 %" is the widest text on the shares axis, so it sets the left margin. Both charts
        // use the same margins, which keeps their plots level with each other.
        return box.adjusted(metrics.horizontalAdvance(QStringLiteral("100 %")) + 6,
                            metrics.height() + 6, -4, -metrics.height() - 4);
    }

    void DrawShares(QPainter& painter, const QRect& box) const {
        const QFontMetrics metrics(font());
        painter.setPen(palette().text().color());
        painter.drawText(box, Qt::AlignTop | Qt::AlignHCenter, SharesChartTitle(player_));
        const QRect plot = PlotArea(box, metrics);
        painter.drawRect(plot);
        // Each label is centred on the height of its value, measured up from the bottom because y
        // grows downwards.
        for (int p : {0, 50, 100}) {
            const int y = plot.bottom() - plot.height() * p / 100;
            painter.drawText(QRect(box.left(), y - metrics.height() / 2,
                                   plot.left() - box.left() - 4, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(p));
        }
        // Checked only after the title, frame and axis are drawn, so an empty chart keeps its
        // outline. An unread record and a record without days look the same here.
        if (!charts_ || charts_->days.empty()) {
            painter.drawText(plot, Qt::AlignCenter,
                             QCoreApplication::translate("StatisticsWindow", "No games"));
            return;
        }
        const auto& days = charts_->days;
        // Points are placed by time, not by their index, so days without games show as wider gaps.
        // This needs the days in ascending order: the first gives the left edge and the last the
        // right.
        const double first = static_cast<double>(days.front().dayMs);
        // At least 1, so that the division below holds when the first and last day are the same.
        const double span = std::max(1.0, static_cast<double>(days.back().dayMs) - first);
        QPainterPath path;
        std::int64_t games = 0;
        std::int64_t wins = 0;
        for (std::size_t i = 0; i < days.size(); ++i) {
            // The sums run on from day to day. One win in 2 games on the first day and 2 in 2 on
            // the second give points at 50 % and then 75 % (3 of 4), not 100 %. The first day must
            // have a game, as the sum is the divisor.
            games += days[i].games;
            wins += days[i].wins;
            // A single day has no span to spread over, so its point stands in the middle.
            const double x = days.size() == 1
                                 ? plot.center().x()
                                 : plot.left() + plot.width() * (days[i].dayMs - first) / span;
            const double y = plot.bottom() -
                             plot.height() * static_cast<double>(wins) / static_cast<double>(games);
            i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
            painter.setBrush(palette().highlight());
            painter.drawEllipse(QPointF(x, y), 2.5, 2.5);
        }
        // drawPath() fills a path with the current brush, even an open one; with the dots' brush
        // still set, the area under the line would be coloured.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawPath(path);
        painter.setPen(palette().text().color());
        const QLocale locale;
        // Both dates are written into the same strip, one aligned left and the other right. They
        // are the local dates of the first and last day, and are equal when there is only one.
        painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                         Qt::AlignLeft,
                         locale.toString(QDateTime::fromMSecsSinceEpoch(days.front().dayMs).date(),
                                         QLocale::ShortFormat));
        painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                         Qt::AlignRight,
                         locale.toString(QDateTime::fromMSecsSinceEpoch(days.back().dayMs).date(),
                                         QLocale::ShortFormat));
    }

    void DrawLengths(QPainter& painter, const QRect& box) const {
        const QFontMetrics metrics(font());
        painter.setPen(palette().text().color());
        painter.drawText(box, Qt::AlignTop | Qt::AlignHCenter,
                         QCoreApplication::translate("StatisticsWindow", "Games by length"));
        const QRect plot = PlotArea(box, metrics);
        painter.drawRect(plot);
        if (!charts_ || charts_->lengths.empty()) {
            painter.drawText(plot, Qt::AlignCenter,
                             QCoreApplication::translate("StatisticsWindow", "No games"));
            return;
        }
        const auto& lengths = charts_->lengths;
        // The maximum is read through the iterator, which is valid only because empty lengths have
        // returned above.
        const std::int64_t most = *std::max_element(lengths.begin(), lengths.end());
        // The tallest bar fills the plot, so its count is the one value written on this axis,
        // level with the top.
        painter.drawText(QRect(box.left(), plot.top() - metrics.height() / 2,
                               plot.left() - box.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(most));
        const double bar = static_cast<double>(plot.width()) / static_cast<double>(lengths.size());
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().highlight());
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // Heights are relative to the fullest bucket: counts of 2, 4 and 1 in a plot 100
            // pixels high give 50, 100 and 25. When every count is 0 the bars are flat.
            const double h = most > 0 ? plot.height() * static_cast<double>(lengths[i]) /
                                            static_cast<double>(most)
                                      : 0.0;
            // One pixel is left free on each side of a bar, which makes gaps of two between
            // neighbours; a very narrow bar still keeps a width of one.
            painter.drawRect(QRectF(plot.left() + bar * static_cast<double>(i) + 1,
                                    plot.bottom() - h, std::max(1.0, bar - 2), h));
        }
        // The bars were drawn without a pen, and text drawn without one would not appear.
        painter.setPen(palette().text().color());
        painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                         Qt::AlignLeft, GameLengthText(0));
        // The axis ends where the last bucket ends, which can lie beyond the longest game: 24
        // buckets of 4 s end at "1 min 36 s".
        painter.drawText(
            QRect(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()), Qt::AlignRight,
            GameLengthText(charts_->bucketMs * static_cast<std::int64_t>(lengths.size())));
    }

    // The charts in words, for a screen reader.
    QString Describe() const {
        if (!charts_) {
            return QCoreApplication::translate("StatisticsWindow", "No games recorded.");
        }
        QString text;
        if (!charts_->days.empty()) {
            std::int64_t games = 0;
            std::int64_t wins = 0;
            for (const auto& day : charts_->days) {
                games += day.games;
                wins += day.wins;
            }
            const auto& first = charts_->days.front();
            // These two shares are the first and the last point of the drawn line.
            text += SharesOverDaysText(player_, Share(first.wins, first.games), Share(wins, games),
                                       static_cast<std::int64_t>(charts_->days.size()));
        }
        const auto& lengths = charts_->lengths;
        if (!lengths.empty()) {
            // On a tie this is the first maximum, so the shortest of the equally full buckets is
            // named.
            const auto most = std::max_element(lengths.begin(), lengths.end());
            // The index times the bucket is the bar's start: bar 3 with buckets of 4 s reads "from
            // 12 s to 16 s".
            const std::int64_t from = charts_->bucketMs * (most - lengths.begin());
            text +=
                QLatin1Char(' ') +
                QCoreApplication::translate("StatisticsWindow", "Most games lasted from %1 to %2.")
                    .arg(GameLengthText(from), GameLengthText(from + charts_->bucketMs));
        }
        // Removes the joining space when there were no days to describe before it.
        return text.trimmed();
    }

    std::optional<RecordCharts> charts_;
    // The name as shown to the user, not the key by which the record knows the player.
    QString player_;
};

StatisticsWindow::StatisticsWindow(const QString& path, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      record_(path) {
    setWindowTitle(QCoreApplication::translate("StatisticsWindow", "Tarko Statistics"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    // The summary can hold an error text or a file path, which a label left to detect the format
    // might take for markup.
    summary_->setTextFormat(Qt::PlainText);
    layout->addWidget(summary_);

    QStringList playerHeaders{QCoreApplication::translate("StatisticsWindow", "Player"),
                              QCoreApplication::translate("StatisticsWindow", "Games"),
                              QCoreApplication::translate("StatisticsWindow", "Wins"),
                              QCoreApplication::translate("StatisticsWindow", "Share of wins")};
    // These columns follow the four fixed ones, which is why Reload() fills them from column 4 on.
    for (const char* skill : kSkillNames) {
        playerHeaders
            << QCoreApplication::translate("StatisticsWindow", "Against %1").arg(Tr(skill));
    }
    players_ =
        MakeTable(playerHeaders, QCoreApplication::translate("StatisticsWindow", "Players"), this);
    auto* playersLabel =
        new QLabel(QCoreApplication::translate("StatisticsWindow", "&Players:"), this);
    playersLabel->setBuddy(players_);
    layout->addWidget(playersLabel);
    layout->addWidget(players_, 2);

    skills_ = MakeTable({QCoreApplication::translate("StatisticsWindow", "Computer skill"),
                         QCoreApplication::translate("StatisticsWindow", "Seats played"),
                         QCoreApplication::translate("StatisticsWindow", "Wins"),
                         QCoreApplication::translate("StatisticsWindow", "Share of wins")},
                        QCoreApplication::translate("StatisticsWindow", "Computer skills"), this);
    skills_->setRowCount(kRecordSkillCount);
    // The number of skills is fixed, so the table is held to its header and rows, and the spare
    // height goes to the players and the chart.
    skills_->setMaximumHeight(skills_->horizontalHeader()->sizeHint().height() +
                              kRecordSkillCount * skills_->verticalHeader()->defaultSectionSize() +
                              4);
    auto* skillsLabel =
        new QLabel(QCoreApplication::translate("StatisticsWindow", "Computer &skills:"), this);
    skillsLabel->setBuddy(skills_);
    layout->addWidget(skillsLabel);
    layout->addWidget(skills_);

    extremes_ = new QLabel(this);
    extremes_->setTextFormat(Qt::PlainText);
    extremes_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to come after the interaction flags, because setting those changes the label's focus
    // policy too.
    extremes_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(extremes_);

    auto* chooser = new QHBoxLayout;
    chartPlayer_ = new QComboBox(this);
    chartPlayer_->setAccessibleName(
        QCoreApplication::translate("StatisticsWindow", "Player shown in the chart"));
    auto* chooserLabel =
        new QLabel(QCoreApplication::translate("StatisticsWindow", "&Chart of:"), this);
    chooserLabel->setBuddy(chartPlayer_);
    chooser->addWidget(chooserLabel);
    chooser->addWidget(chartPlayer_, 1);
    layout->addLayout(chooser);
    chart_ = new StatisticsChart(this);
    layout->addWidget(chart_, 3);

    auto* buttons = new QDialogButtonBox(this);
    reset_ = buttons->addButton(QCoreApplication::translate("StatisticsWindow", "&Reset..."),
                                QDialogButtonBox::ResetRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskReset);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after chart_ exists, since ShowCharts() uses it.
    connect(chartPlayer_, &QComboBox::currentIndexChanged, this, [this] { ShowCharts(); });
    resize(720, 640);

    // The outcome is kept in members because Reload() writes the summary, now and after a reset;
    // both have to be set before the first Reload() below.
    const GameRecord::Opened opened = record_.Open(false);
    if (!opened.ready) {
        openError_ = opened.error;
    }
    if (!opened.setAside.isEmpty()) {
        openNote_ = QCoreApplication::translate(
                        "StatisticsWindow",
                        "The record of games could not be read. It has been moved to %1 and a new "
                        "record begun.")
                        .arg(opened.setAside);
    }
    Reload();
    // Enter then closes the window and does not press Reset.
    close->setDefault(true);
    players_->setFocus();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::Reload() {
    statistics_ = record_.Statistics();
    // Without readable statistics there is nothing to offer for removal.
    reset_->setEnabled(statistics_.has_value());
    if (!statistics_) {
        summary_->setText(QCoreApplication::translate("StatisticsWindow",
                                                      "The record of games cannot be read: %1")
                              .arg(openError_));
        players_->setRowCount(0);
        // Clearing an already empty list emits no change of index, so the charts are refreshed by
        // a direct call and not left to the signal.
        chartPlayer_->clear();
        ShowCharts();
        return;
    }
    const RecordStatistics& stats = *statistics_;
    summary_->setText((openNote_.isEmpty() ? QString() : openNote_ + QLatin1Char('\n')) +
                      GamesCountText(stats.finished, stats.abandoned));
    // Surplus rows and their items are dropped here; setItem() below replaces and deletes the
    // items of rows that stay.
    players_->setRowCount(static_cast<int>(stats.players.size()));
    for (int row = 0; row < players_->rowCount(); ++row) {
        const auto& p = stats.players[static_cast<std::size_t>(row)];
        players_->setItem(row, 0, Cell(ShownName(p.name), false));
        players_->setItem(row, 1, Cell(QString::number(p.games), true));
        players_->setItem(row, 2, Cell(QString::number(p.wins), true));
        players_->setItem(row, 3, Cell(Share(p.wins, p.games), true));
        for (int k = 0; k < kRecordSkillCount; ++k) {
            players_->setItem(row, 4 + k, Cell(WinsOf(p.winsAgainst[k], p.gamesAgainst[k]), true));
        }
    }
    for (int k = 0; k < kRecordSkillCount; ++k) {
        const auto& s = stats.skills[static_cast<std::size_t>(k)];
        skills_->setItem(k, 0, Cell(Tr(kSkillNames[static_cast<std::size_t>(k)]), false));
        skills_->setItem(k, 1, Cell(QString::number(s.seats), true));
        skills_->setItem(k, 2, Cell(QString::number(s.wins), true));
        skills_->setItem(k, 3, Cell(Share(s.wins, s.seats), true));
    }
    const QLocale locale;
    // All three texts go in with one arg() call, so a winner's name with a percent sign and digit
    // in it is not replaced in turn.
    const auto describe = [&locale](const RecordStatistics::Game& g) {
        return QCoreApplication::translate("StatisticsWindow", "%1, on %2, won by %3")
            .arg(GameLengthText(g.durationMs),
                 locale.toString(QDateTime::fromMSecsSinceEpoch(g.startedMs), QLocale::ShortFormat),
                 ShownName(g.winner));
    };
    // Only the longest game is tested before both are read, so the record has to set the longest
    // and the shortest together.
    extremes_->setText(
        stats.longest ? QCoreApplication::translate("StatisticsWindow",
                                                    "Longest game: %1.\nShortest game: %2.")
                            .arg(describe(*stats.longest), describe(*stats.shortest))
                      : QCoreApplication::translate("StatisticsWindow", "No finished games yet."));
    extremes_->setAccessibleName(extremes_->text());

    // Each choice is shown as the window shows the name and keeps the name as the record has it.
    const QVariant chosen = chartPlayer_->currentData();
    // Refilling the list would otherwise run ShowCharts() on a half-built list. The block lasts to
    // the end of the method and so also covers the selection below; the charts are then read once,
    // by the last call.
    const QSignalBlocker block(chartPlayer_);
    chartPlayer_->clear();
    for (const auto& p : stats.players) {
        chartPlayer_->addItem(ShownName(p.name), p.name);
    }
    // Keeps the player chosen before. findData() gives -1 when that name is gone or none was
    // chosen, and the first player is taken instead; with an empty list nothing is selected.
    chartPlayer_->setCurrentIndex(std::max(0, chartPlayer_->findData(chosen)));
    ShowCharts();
}

void StatisticsWindow::ShowCharts() {
    // Empty when nothing is selected, which SharesChartTitle() answers with "Choose a player".
    const QString player = chartPlayer_->currentData().toString();
    // The longest game of the whole record, not of the chosen player, so the bucket stays the same
    // from one player to the next. With no finished game it is 0, which gives buckets of one
    // second.
    const std::int64_t longest =
        statistics_ && statistics_->longest ? statistics_->longest->durationMs : 0;
    charts_ = statistics_ ? record_.Charts(player, LengthBucketMs(longest)) : std::nullopt;
    // The record is asked by the stored name, while the chart is titled with the name as shown.
    chart_->SetCharts(charts_, chartPlayer_->currentText());
}

void StatisticsWindow::AskReset() {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Tarko"),
        QCoreApplication::translate("StatisticsWindow",
                                    "Remove every game from the record? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without reading then keeps the record.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) {
        record_.Reset();
        // Everything shown is read back from the record, so the window displays what the reset
        // left there.
        Reload();
    }
}

}  // namespace tarko
