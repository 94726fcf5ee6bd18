// Qt's own texts speak Simplified Chinese once the program has loaded Qt's
// translations: the greeting's button and a box's standard context menu.
#include "app_windows.h"
#include "launcher_window.h"
#include "modal_guard.h"
#include "user_input.h"
#include "resources/font_substitutions.h"
#include "resources/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace {

// A menu entry as the user reads it: without its accelerator mark "(&U)" or
// "&" and without its shortcut.
QString shownText(const QAction *action)
{
    // The shortcut, when present, follows a tab, so only the part before the first tab is kept:
    // "撤消(&U)\tCtrl+Z" becomes "撤消(&U)".
    QString text = action->text().section(u'\t', 0, 0);
    // The bracketed mark has to go before the bare ampersand; with the order reversed, "(&U)"
    // would turn into "(U)", which this pattern no longer matches.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    return text.trimmed();
}

}  // namespace

class ChineseTextsTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both installs come before any test opens a window, so the texts under test are created
        // with the translations in place.
        resources::installQtTranslations();
        resources::installFontSubstitutions();
    }

    void cleanup()
    {
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
        closeAllWindows();
    }

    void greetingButtonReadsQueding()
    {
        QString buttonText;
        // The handler is registered before the load that brings up the greeting. If the modal is
        // no message box or has no Ok button, buttonText stays empty and the comparison below
        // fails.
        m_guard.expect([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QAbstractButton *ok = box ? box->button(QMessageBox::Ok) : nullptr;
            if (ok)
                buttonText = ok->text();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        Form4::load();
        // Compared here and not in the handler, because a failing QCOMPARE returns only from the
        // function it stands in.
        QCOMPARE(buttonText, QStringLiteral("确定"));
    }

    // Right-clicking the civil tab's amount box, as the platform delivers the
    // click, opens the box's standard menu with every entry in Chinese.
    void amountBoxContextMenuIsChinese()
    {
        app::AppWindows windows;
        QWidget *window = windows.showCourtWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *strip = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        QVERIFY(strip);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          strip->tabBar()->mapTo(window, strip->tabBar()->tabRect(0).center()));
        QTRY_COMPARE(strip->currentIndex(), 0);
        // Looked up after the tab switch, since a box on a page that isn't current would fail the
        // isVisible check.
        auto *box = window->findChild<QLineEdit *>(QStringLiteral("Text12"));
        QVERIFY(box && box->isVisible());

        const QPoint at = box->mapTo(window, box->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
        QMenu *menu = nullptr;
        // The assignment sits inside the macro so that each retry asks for the popup again; a
        // popup that isn't a QMenu leaves the pointer null.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));

        QStringList shown;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                shown << shownText(action);
        }
        // The texts are already copied into shown, so the checks below don't touch the menu after
        // it closes.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        for (const QString &entry : {QStringLiteral("撤消"), QStringLiteral("重做"), QStringLiteral("剪切"),
                                     QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("删除"),
                                     QStringLiteral("全选")}) {
            QVERIFY2(shown.contains(entry), qPrintable(entry + QStringLiteral(" not in ") + shown.join(u'|')));
        }
        // Two Latin letters in a row count as untranslated: "Undo" fails, while a single letter
        // passes.
        const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        for (const QString &entry : std::as_const(shown))
            QVERIFY2(!latinWord.match(entry).hasMatch(), qPrintable(entry));
    }

private:
    ModalGuard m_guard;
};

QTEST_MAIN(ChineseTextsTests)
#include "chinese_texts_tests.moc"
