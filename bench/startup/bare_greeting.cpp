// The floor of the start-up benchmark: a bare Qt Widgets program that shows
// one message box with the same text as Quorvel's greeting.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvel"),
                    QStringLiteral("欢迎试用本软件，有疑问请与作者本人联系。"), QMessageBox::Ok);
    return box.exec();
}
