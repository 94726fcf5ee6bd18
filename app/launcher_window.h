#pragma once

#include <QWidget>

class QPushButton;

// The launcher: greets the user, then offers the two calculators and two
// links to the maker's site. It opens nothing itself; it asks for windows
// through its signals, which the program connects to its show-once helper.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget *parent = nullptr);

    // Start-up: the modal greeting, then the launcher centred on the screen.
    void load();

signals:
    void courtWindowRequested();
    void agencyWindowRequested();
    void browserRequested();

private:
    void showGreeting();
    void centreOnScreen();

    QPushButton *m_command1;
    QPushButton *m_command2;
};
