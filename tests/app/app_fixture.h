// Shared helpers of the app tests: a main window over a settings file of its own, and answering
// the modal dialogs and menus that commands open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "../game/game_access.h"
#include "app/main_window.h"
#include "app/settings_store.h"

namespace tarko::testing {

/// Keeps a wait for a dialog or menu going; when the test drops it, the wait ends unanswered.
using Pending = std::shared_ptr<int>;

/// Runs `act` on the first widget that `find` gives, checked from the event loop, or on null when
/// none appears while the loop runs a few hundred rounds.
inline Pending WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act) {
    auto pending = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<int> alive = pending;
    *poll = [find, act, alive, weakPoll = std::weak_ptr<std::function<void()>>(poll)] {
        const std::shared_ptr<int> tries = alive.lock();
        const auto self = weakPoll.lock();
        if (!tries || !self) {
            return;
        }
        QWidget* widget = find();
        if (widget != nullptr && widget->isVisible()) {
            act(widget);
        } else if (++*tries < 500) {
            QTimer::singleShot(5, [self] { (*self)(); });
        } else {
            act(nullptr);
        }
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
    return pending;
}

/// Runs `act` on the next modal dialog or message box.
[[nodiscard]] inline Pending WhenModal(std::function<void(QWidget*)> act) {
    return WhenShown([] { return QApplication::activeModalWidget(); }, std::move(act));
}

/// Runs `act` on the next popup menu.
[[nodiscard]] inline Pending WhenPopup(std::function<void(QWidget*)> act) {
    return WhenShown([] { return QApplication::activePopupWidget(); }, std::move(act));
}

/// A settings file in a temporary folder, optionally with `contents`.
class SettingsFile {
public:
    explicit SettingsFile(const QByteArray& contents = {}) {
        path_ = dir_.filePath(QStringLiteral("tarko.conf"));
        if (!contents.isEmpty()) {
            QFile file(path_);
            file.open(QIODevice::WriteOnly);
            file.write(contents);
        }
    }
    const QString& path() const { return path_; }
    /// A fresh store on the file, as the next run of the program would read it.
    std::unique_ptr<QtSettingsStore> Reopen() const {
        return std::make_unique<QtSettingsStore>(path_);
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

/// A shown main window over its own settings file; it keeps a game only in `savedGame` and
/// records games only in `record`, files the test gives, never in the user's data folder.
class AppTest : public ::testing::Test {
protected:
    void Open(const QByteArray& settings = {}, const QString& savedGame = {},
              const QString& record = {}) {
        file_ = std::make_unique<SettingsFile>(settings);
        store_ = file_->Reopen();
        window_ = std::make_unique<CTarkoDlg>(*store_, savedGame, record);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QApplication::processEvents();
    }
    void TearDown() override {
        window_.reset();
        store_.reset();
        file_.reset();
    }

    CTarkoDlg& window() { return *window_; }
    GameState& state() { return GameTestAccess::State(window_->game()); }
    const SettingsFile& file() const { return *file_; }

    std::unique_ptr<SettingsFile> file_;
    std::unique_ptr<QtSettingsStore> store_;
    std::unique_ptr<CTarkoDlg> window_;
};

}  // namespace tarko::testing
