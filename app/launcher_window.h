#pragma once

#include <QWidget>

class QPushButton;

// The launcher: greets the user, then offers the two calculators, the batch window, the estimate and two
// links to the maker's site. It opens nothing itself; it asks for windows
// through its signals, which the program connects to its show-once helper.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget *parent = nullptr);

    // Start-up: the modal greeting, then a new launcher centred on the screen
    // and shown. The launcher is built only after the greeting is answered,
    // so the greeting appears as soon as the program starts.
    static Form4 *load();

signals:
    void courtWindowRequested();
    void agencyWindowRequested();
    void batchWindowRequested();
    void estimateWindowRequested();
    void browserRequested();

private:
    static void showGreeting();

    QPushButton *m_command1;
    QPushButton *m_command2;
    QPushButton *m_command3;
    QPushButton *m_command4;
};
