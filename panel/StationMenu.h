#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QInputDialog;
namespace stations {
class StationBook;
}
namespace tk {
class ComboBox;
class TrackBar;
} // namespace tk

// The station list's context menu, opened by the right mouse button, the Menu key or
// Shift+F10 on the list: saves the tuning code as a station (asking its name), renames,
// removes and moves the station the list shows. Each change goes to the station file at once;
// while the file has a fault, the menu says so and changes nothing.
class StationMenu : public QObject {
    Q_OBJECT

public:
    StationMenu(tk::ComboBox& list, const tk::TrackBar& tuning, stations::StationBook& book);

    QMenu& menu() { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QPoint& at);
    void saveCode();
    void rename();
    void remove();
    void move(int by);
    // Asks for a name without blocking the panel; a name with a fault is asked for again,
    // with what is wrong with it.
    void askName(const QString& title, const QString& prompt, const QString& name, int except,
                 const std::function<void(const QString&)>& use);
    void showChange(int current);
    std::optional<int> shown() const;

    tk::ComboBox& list_;
    const tk::TrackBar& tuning_;
    stations::StationBook& book_;
    QMenu menu_;
};
