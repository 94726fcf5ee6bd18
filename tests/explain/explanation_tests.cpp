// Explaining results through the real calculator windows: the fee boxes'
// context menu, "复制大写金额", the "计算明细" window and its citation links,
// driven by clicks at positions and by keys to the focused widget or the window.
#include "agency/agency_fee_window.h"
#include "court/court_fee_window.h"
#include "explain/explanation_window.h"
#include "fees/fees.h"
#include "modal_guard.h"
#include "resources/font_substitutions.h"
#include "user_input.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// Picks the form that openWindow creates: Court gives Form7, Agency gives Form3. It also decides
// which tab documentTab expects the document on.
enum class Window { Court, Agency };

// A calculator tab and the controls a user goes through on it.
struct Calculator {
    // compute() compares this with the kind of the window already open and opens a new one only
    // when they differ.
    Window window;
    // Zero-based position in the window's "SSTab1" strip. clickTab turns it into a click on the
    // tab bar.
    int tab;
    const char *combo;  // nullptr: the agency window has no list
    const char *amountBox;
    // The two agency entries share tab, amount box and button and differ only here, since one
    // press of "Command1" fills both the upper and the lower fee box.
    const char *feeBox;
    const char *compute;
};

// The strings are Qt object names resolved with findChild at run time. The compiler cannot check
// them, so a control renamed in a window must be renamed here too, or the lookup yields a null
// pointer.
const Calculator kCivil{Window::Court, 0, "Combo1", "Text12", "Text11", "Command6"};
const Calculator kAdministrative{Window::Court, 1, "Combo2", "Text1", "Text2", "Command1"};
const Calculator kApplication{Window::Court, 2, "Combo3", "Text8", "Text7", "Command4"};
const Calculator kMaritime{Window::Court, 3, "Combo4", "Text9", "Text13", "Command7"};
const Calculator kAgencyUpper{Window::Agency, 0, nullptr, "Text1", "Text2", "Command1"};
const Calculator kAgencyLower{Window::Agency, 0, nullptr, "Text1", "Text3", "Command1"};

// Turns the "calc" column of a data row into its calculator. The index runs from 0 to 5 and is not
// checked. The order is relied on elsewhere: row names follow it, 0 is taken as the locked box,
// and 0 and 1 as the court acceptance fees.
const Calculator &calculator(int index)
{
    static const Calculator all[] = {kCivil, kAdministrative, kApplication, kMaritime, kAgencyUpper, kAgencyLower};
    return all[index];
}

// Row names for the data functions, parallel to the array in calculator(): entry i must describe
// calculator i, or a failure is reported under the wrong box.
const char *const kCalculatorNames[] = {"civil Text11", "administrative Text2", "application Text7",
                                        "maritime Text13", "agency Text2", "agency Text3"};

// The document follows the calculators in the strip: index 4 after the court window's four tabs,
// index 1 after the agency window's single one.
int documentTab(Window window) { return window == Window::Court ? 4 : 1; }

// Writes each separator as "|", so one list comparison checks the wording, the order and the
// grouping of a menu together.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Matches the whole text, ellipsis included, and returns the first hit. The null result for a
// missing entry is used as an answer too: editActions checks with it that the locked box offers no
// paste.
QAction *actionByText(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A key as the platform delivers it: to the open menu's window while a menu
// has the keyboard, else to the focused widget.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // An open popup takes the keyboard although the focus widget stays the same, so the popup is
    // asked for first. Without this, Escape or the arrow keys would go to the box behind the menu.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup->windowHandle(), key, modifiers);
    else
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The citations of a sheet: the text of every anchor, in order.
QStringList anchorTexts(const QTextDocument *sheet)
{
    QStringList texts;
    // A fragment is a run of characters sharing one format, so a link in a uniform format comes
    // out as one entry. Blocks and fragments are walked in document order, which lets callers
    // compare the list with citations found in the plain text.
    for (QTextBlock block = sheet->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor())
                texts << fragment.fragment().text();
    return texts;
}

// Where the anchor reading `text` stands in the view's viewport, after
// scrolling the view so that it is visible; an empty rectangle if there is none.
QRect anchorRect(QTextBrowser *view, const QString &text)
{
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            // The whole link text must match. When a citation occurs several times, the first one
            // in the document is used.
            if (!piece.charFormat().isAnchor() || piece.text() != text)
                continue;
            QTextCursor cursor(view->document());
            // One character into the link, so the caret rectangle lies between its first and
            // second characters. At the bare start position it would sit on the boundary with the
            // text before the link.
            cursor.setPosition(piece.position() + 1);
            QScrollBar *bar = view->verticalScrollBar();
            // As a user drags the scroll bar until the line shows.
            const QRect line = view->cursorRect(cursor);
            // Puts the line near the middle of the viewport. With a viewport 400 high, the bar at
            // 0 and the line's top at 900, the bar goes to 0 + 900 - 200 = 700 and the line then
            // stands at 200. The scroll bar itself limits values beyond its range.
            if (line.top() < 0 || line.bottom() > view->viewport()->height())
                bar->setValue(bar->value() + line.top() - view->viewport()->height() / 2);
            // Asked for again instead of returning `line`, because cursorRect is relative to the
            // viewport and scrolling has moved the text.
            return view->cursorRect(cursor);
        }
    }
    return {};
}

// The paragraph at the top of a document view's visible area.
QTextBlock firstShownParagraph(const QTextEdit *view)
{
    // A point just inside the top left corner, in viewport coordinates. A paragraph that is partly
    // scrolled away is returned as well, so a caller who needs its first line at the very top has
    // to compare positions separately.
    return view->cursorForPosition(QPoint(4, 1)).block();
}

}  // namespace

// Qt Test runs the private slots as tests, once for each row of the function with the same name
// plus "_data". initTestCase runs once before them and cleanup after each row, so every row starts
// without a window. The private helpers above the slots work on whatever m_window points to.
class ExplanationTests : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object. cleanup() requires its unexpected() list to be empty after
    // each test and then resets it for the next.
    ModalGuard m_guard;
    // The calculator window under test, which the child lookups search. Being a QPointer, it turns
    // null when the window is destroyed, so child() and compute() can tell that there is none.
    // cleanup() deletes what it points to, so at the end of a test that must be a heap object.
    QPointer<QWidget> m_window;
    // The kind of the window in m_window. It has to change together with m_window, or compute()
    // would look for controls in the wrong form.
    Window m_kind = Window::Court;

    template <typename T>
    T *child(const QString &name) const
    {
        // Searches all descendants, not just direct children. The result is null when there is no
        // window or when no child has both this name and this type.
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QTabWidget *strip() const { return child<QTabWidget>(QStringLiteral("SSTab1")); }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(QLatin1String(name)); }
    QTextEdit *documentView() const { return child<QTextEdit>(QStringLiteral("RichTextBox2")); }
    // Looks only below the current calculator window, so with two calculators open each finds its
    // own explanation. It is null until one has been created.
    explain::ExplanationWindow *explanationWindow() const { return child<explain::ExplanationWindow>(QStringLiteral("explanationWindow")); }

    void openWindow(Window kind)
    {
        // The old window goes first, so only one from this helper exists at a time and a repeated
        // call starts with fresh boxes. Deleting a null pointer does nothing, which covers the
        // first call.
        delete m_window.data();
        m_kind = kind;
        if (kind == Window::Court)
            m_window = new Form7;
        else
            m_window = new Form3;
        m_window->show();
        m_window->activateWindow();
        // Key presses go to QApplication::focusWidget(), which is null while no window of the
        // application is active, so the helper waits for activation and not merely for the window
        // to be shown.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void clickTab(int index)
    {
        QTabBar *bar = strip()->tabBar();
        // The tab's centre comes from the tab bar's own geometry, so the click keeps working when
        // titles or fonts change the widths.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(strip()->currentIndex(), index);
    }

    // Opens the list and clicks the entry, as a user picks a case type.
    void pickCaseType(QComboBox *combo, const QString &caseType)
    {
        // Gives -1 when the case type is not listed. The check on the next line then fails with
        // the case type as its message, before a negative index reaches pickFromList.
        const int index = combo->findText(caseType, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(caseType));
        QVERIFY(pickFromList(combo, index));
        // The list must be gone before the test continues, since an open popup would receive the
        // following keys and clicks.
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentText(), caseType);
    }

    // Chooses the tab and case type, types the amount and presses "计算".
    void compute(const Calculator &calc, const QString &caseType, const QString &amount)
    {
        // A window of the right kind is kept, so several computes within one test act on the same
        // form and its other tabs keep their state. The first compute of a test opens a new one,
        // because cleanup() left m_window null.
        if (!m_window || m_kind != calc.window)
            openWindow(calc.window);
        clickTab(calc.tab);
        // Without a list the case type is ignored, so agency rows pass an empty string.
        if (calc.combo)
            pickCaseType(child<QComboBox>(QLatin1String(calc.combo)), caseType);
        QLineEdit *amountBox = box(calc.amountBox);
        QVERIFY(replaceText(amountBox, amount));
        // Confirms that the box took the text unchanged, so a wrong fee later on cannot come from
        // lost or altered characters.
        QCOMPARE(amountBox->text(), amount);
        QTest::mouseClick(child<QPushButton>(QLatin1String(calc.compute)), Qt::LeftButton);
    }

    // Right-clicks the box and returns the menu that opens. The click goes to
    // the window, which makes the context-menu request from it as it does for
    // the platform's own clicks.
    QMenu *rightClick(QLineEdit *target)
    {
        QWidget *window = target->window();
        // mapTo converts the centre of the box to window coordinates, because the event is sent to
        // the window's handle and not to the box.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, target->rect().center()));
        // Null when nothing opened or when the popup is not a menu. QVERIFY returns without a
        // value and so cannot be used in a function returning a pointer; failures are reported as
        // nullptr and the callers check them.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return nullptr;
        return menu;
    }

    void choose(QMenu *menu, const QString &text)
    {
        // Accepts the result of rightClick directly: a menu that failed to open is reported here
        // under the name of the wanted item instead of being dereferenced.
        QVERIFY2(menu, qPrintable(text));
        QAction *action = actionByText(menu, text);
        QVERIFY2(action, qPrintable(text));
        // A click on a disabled item triggers nothing, so without this check the failure would
        // only show later, as a missing effect.
        QVERIFY2(action->isEnabled(), qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Waits for the menu to close, so that the next right click or key does not meet the old
        // popup.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Opens the explanation of the box's tab through its menu.
    explain::ExplanationWindow *openExplanation(QLineEdit *target)
    {
        // The box must belong to m_window, because the explanation that results is looked up below
        // m_window and not below the box's own window.
        QMenu *menu = rightClick(target);
        if (!menu)
            return nullptr;
        choose(menu, QStringLiteral("计算明细…"));
        // Waits for the window to exist and to be visible. One closed earlier may still exist
        // while hidden, so existence alone would not show that this request opened it.
        if (!QTest::qWaitFor([this] { return explanationWindow() && explanationWindow()->isVisible(); }))
            return nullptr;
        return explanationWindow() && explanationWindow()->isVisible() ? explanationWindow() : nullptr;
    }

    void closeMenus()
    {
        // Loops because popups can be stacked: closing the active one makes the one beneath it
        // active, until none is left.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

private slots:
    void initTestCase()
    {
        // Done once, before the first window is created, so every window of the run is built with
        // the substitutions in place.
        resources::installFontSubstitutions();
    }

    void cleanup()
    {
        // Menus are closed before the window is deleted, since a context menu is a child of its
        // fee box and would otherwise be destroyed while still open. Tests may therefore end with
        // a menu showing.
        closeMenus();
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
        delete m_window.data();
    }

    // ---- The menu ------------------------------------------------------------------------

    void menuOnEveryFeeBox_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<QStringList>("actions");
        // The lists fix order and separators as well as wording. The locked one is the editable
        // one without the entries that change the text: undo, redo, cut, paste and delete.
        const QStringList editable = {"撤销", "重做", "|", "剪切", "复制", "粘贴", "删除", "|", "全选", "|",
                                      "复制大写金额", "计算明细…"};
        const QStringList locked = {"复制", "|", "全选", "|", "复制大写金额", "计算明细…"};
        // Only index 0, the civil "Text11", is locked; the other five fee boxes can be typed into.
        for (int i = 0; i < 6; ++i)
            QTest::newRow(kCalculatorNames[i]) << i << (i == 0 ? locked : editable);
    }
    void menuOnEveryFeeBox()
    {
        QFETCH(int, calc);
        QFETCH(QStringList, actions);
        const Calculator &c = calculator(calc);
        openWindow(c.window);
        clickTab(c.tab);
        QLineEdit *feeBox = box(c.feeBox);
        QMenu *menu = rightClick(feeBox);
        QVERIFY(menu);
        QCOMPARE(actionTexts(menu), actions);
        // Named for screen readers after the box, every action by its text.
        QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(accessibleMenu->text(QAccessible::Name), feeBox->accessibleName() + QStringLiteral("菜单"));
        QStringList names;
        // Separators are children of the accessible menu too. Taking only the MenuItem role leaves
        // them out, just as "|" is removed from the expected names.
        for (int i = 0; i < accessibleMenu->childCount(); ++i) {
            QAccessibleInterface *item = accessibleMenu->child(i);
            if (item->role() == QAccessible::MenuItem)
                names << item->text(QAccessible::Name);
        }
        QStringList expectedNames = actions;
        expectedNames.removeAll(QStringLiteral("|"));
        QCOMPARE(names, expectedNames);
        // An empty box before any compute: nothing to copy, write or explain.
        for (const char *text : {"复制", "全选", "复制大写金额", "计算明细…"})
            QVERIFY2(!actionByText(menu, QString::fromUtf8(text))->isEnabled(), text);
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Escape has to end with the menu and must not reach the calculator window as well.
        QVERIFY(m_window->isVisible());
    }

    // The Menu key and Shift+F10 open the menu of the focused box.
    void menuByKeyboard_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Two rows for each box, twelve in all. Key and modifiers are stored as int to match the
        // declared columns and are cast back in the test.
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("%s Menu", kCalculatorNames[i]) << i << int(Qt::Key_Menu) << int(Qt::NoModifier);
            QTest::addRow("%s Shift+F10", kCalculatorNames[i]) << i << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        }
    }
    void menuByKeyboard()
    {
        QFETCH(int, calc);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const Calculator &c = calculator(calc);
        openWindow(c.window);
        clickTab(c.tab);
        QLineEdit *feeBox = box(c.feeBox);
        // The click gives the box the focus, which decides whose menu the key opens. It also has
        // to work for the locked civil box.
        QTest::mouseClick(feeBox, Qt::LeftButton, {}, feeBox->rect().center());
        QCOMPARE(QApplication::focusWidget(), feeBox);
        // Sent to the window and not to the box, so the route from the window through the focused
        // widget to the context-menu request is tested too.
        QTest::keyClick(m_window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->parentWidget(), feeBox);
        QVERIFY(actionByText(menu, QStringLiteral("复制大写金额")));
        // Opened below the caret, not wherever the mouse happens to be.
        const QRect boxOnScreen(feeBox->mapToGlobal(QPoint(0, 0)), feeBox->size());
        // The menu's top must lie within one box height of the box's bottom edge. For a box 20
        // high starting at y 100, bottom() is 119, so 100 to 138 is accepted.
        QVERIFY(qAbs(menu->pos().y() - boxOnScreen.bottom()) < boxOnScreen.height());
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), feeBox);
    }

    // ---- Uppercase -----------------------------------------------------------------------

    void copyUppercase_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("typedFee");  // typed into the fee box after computing
        QTest::addColumn<QString>("words");     // empty: the item is disabled
        QTest::newRow("property 150000") << 0 << "财产案件" << "150000" << "" << "人民币叁仟叁佰元整";
        // Reading stops at the comma, so "10,000" counts as 10 and gives the minimum fee of 50
        // yuan, not the fee for ten thousand.
        QTest::newRow("property 10,000") << 0 << "财产案件" << "10,000" << "" << "人民币伍拾元整";
        // A fee shown as a range is written as two amounts joined by "至", without the closing "整"
        // that a single whole amount gets.
        QTest::newRow("divorce range") << 0 << "离婚案件" << "300000" << "" << "人民币伍佰伍拾元至捌佰元";
        QTest::newRow("non-property fixed range") << 0 << "非财产案件" << "" << "" << "人民币伍拾元至壹佰元";
        // The words follow what the box holds now, not the computed result: the typed 1650.5
        // replaces the fee, and its half yuan becomes "伍角" without "整".
        QTest::newRow("administrative typed 1650.5") << 1 << "其他行政案件" << "" << "1650.5" << "人民币壹仟陆佰伍拾元伍角";
        // Text in Chinese numerals is not read as a number, so there is nothing to convert and the
        // item must be disabled.
        QTest::newRow("administrative typed text") << 1 << "其他行政案件" << "" << "五十元" << "";
        // The property-case fee for 100000 is 50 + 90000 × 2.5% = 2300; a third of it is 766.67,
        // shown as 767.
        QTest::newRow("payment order") << 2 << "申请支付令" << "100000" << "" << "人民币柒佰陆拾柒元整";
        // Half of the property-case fee of 1041800 would be 520900, so the cap of 300000 decides
        // the words. The amount also shows that exponent notation is read.
        QTest::newRow("bankruptcy capped") << 2 << "破产案件" << "2E8" << "" << "人民币叁拾万元整";
        QTest::newRow("maritime fund") << 3 << "申请设立海事赔偿责任限制基金" << "" << "" << "人民币壹仟元至壹万元";
        QTest::newRow("agency upper") << 4 << "" << "2000000" << "" << "人民币伍万陆仟伍佰元整";
        QTest::newRow("agency lower") << 5 << "" << "2000000" << "" << "人民币叁万陆仟壹佰元整";
    }
    void copyUppercase()
    {
        QFETCH(int, calc);
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QString, typedFee);
        QFETCH(QString, words);
        const Calculator &c = calculator(calc);
        compute(c, caseType, amount);
        QLineEdit *feeBox = box(c.feeBox);
        if (!typedFee.isEmpty()) {
            QVERIFY(replaceText(feeBox, typedFee));
            QCOMPARE(feeBox->text(), typedFee);
        }
        // A marker value: if the action copied nothing, the comparison below would find this text
        // and not a leftover from an earlier row.
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        QMenu *menu = rightClick(feeBox);
        QVERIFY(menu);
        QAction *copy = actionByText(menu, QStringLiteral("复制大写金额"));
        QCOMPARE(copy->isEnabled(), !words.isEmpty());
        if (words.isEmpty()) {
            // Clicks directly because choose() insists on an enabled item. The click must change
            // nothing; the menu may stay open, and cleanup() closes it.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
            return;
        }
        choose(menu, QStringLiteral("复制大写金额"));
        QCOMPARE(QApplication::clipboard()->text(), words);
    }

    // The edit actions act on the box.
    void editActions()
    {
        // The steps below build on each other: each one relies on the text, selection, undo
        // history or clipboard left by the one before.
        compute(kAdministrative, QStringLiteral("其他行政案件"), QString());
        QLineEdit *feeBox = box("Text2");
        QCOMPARE(feeBox->text(), QStringLiteral("50"));
        choose(rightClick(feeBox), QStringLiteral("全选"));
        QCOMPARE(feeBox->selectedText(), QStringLiteral("50"));
        choose(rightClick(feeBox), QStringLiteral("复制"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("50"));
        // Cuts the selection made by "全选" above, which copying has left in place, so the box ends
        // up empty.
        choose(rightClick(feeBox), QStringLiteral("剪切"));
        QVERIFY(feeBox->text().isEmpty());
        choose(rightClick(feeBox), QStringLiteral("撤销"));
        QCOMPARE(feeBox->text(), QStringLiteral("50"));
        // Undoing brings the selection back, so there is nothing more to select.
        QCOMPARE(feeBox->selectedText(), QStringLiteral("50"));
        QMenu *menu = rightClick(feeBox);
        QVERIFY(!actionByText(menu, QStringLiteral("全选"))->isEnabled());
        QVERIFY(actionByText(menu, QStringLiteral("重做"))->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("1005"));
        // Pasting replaces the selected "50", so the box holds 1005 and not 501005. The amount
        // also covers the "零" that stands for the skipped hundreds and tens.
        choose(menu, QStringLiteral("粘贴"));
        QCOMPARE(feeBox->text(), QStringLiteral("1005"));
        choose(rightClick(feeBox), QStringLiteral("复制大写金额"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("人民币壹仟零伍元整"));
        // The locked civil fee box offers copying only.
        compute(kCivil, QStringLiteral("财产案件"), QStringLiteral("150000"));
        menu = rightClick(box("Text11"));
        QVERIFY(!actionByText(menu, QStringLiteral("粘贴")));
        choose(menu, QStringLiteral("全选"));
        choose(rightClick(box("Text11")), QStringLiteral("复制"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3300"));
        // Selecting and copying must leave the computed fee in the locked box as it was.
        QCOMPARE(box("Text11")->text(), QStringLiteral("3300"));
    }

    // ---- The explanation -----------------------------------------------------------------

    void explanationAfterCompute()
    {
        // The amount is read as 1, up to the first comma, so the fee is the minimum of 50. The
        // explanation has to say which part of the input was left out.
        compute(kCivil, QStringLiteral("财产案件"), QStringLiteral("1,000,000"));
        QCOMPARE(box("Text11")->text(), QStringLiteral("50"));
        explain::ExplanationWindow *window = openExplanation(box("Text11"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("计算明细"));
        QCOMPARE(window->parentWidget(), m_window.data());
        // A modal window would block the calculator behind it, and a citation link has to be able
        // to bring that window's document tab forward.
        QVERIFY(!window->isModal());
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), QStringLiteral("计算明细"));
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QString text = window->plainText();
        for (const char *line : {"财产案件", "输入的文字：“1,000,000”", "读得金额：1",
                                 "读到“,”为止：其后的“,000,000”没有读入。", "【第十三条第（一）项】",
                                 "1. 不超过1万元的，每件交纳50元：50 元。", "精确结果：50 元。", "案件受理费：50",
                                 "与精确结果相同。", "【第十五条】", "【第十六条】", "【第十八条】",
                                 "【第十七条】", "【第十九条】",
                                 "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费：精确结果 50 元的一半为 25 元。",
                                 "案件受理费：人民币伍拾元整"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        // The text shown is the text copied, the citations in brackets.
        auto *view = window->findChild<QTextBrowser *>(QStringLiteral("explanationText"));
        QVERIFY(view);
        QCOMPARE(view->toPlainText(), text);
        QVERIFY(text.startsWith(QStringLiteral("诉讼费计算明细\n案件类型：财产案件\n制作时间：")));
        QVERIFY2(text.contains(QStringLiteral("以上是依照《诉讼费用交纳办法》所作的参考计算")), qPrintable(text));
        // Every citation in brackets is a link, and only they are.
        QStringList bracketed;
        // Captures the text between a pair of brackets, without the brackets. Being static, the
        // pattern is compiled only once.
        static const QRegularExpression citation(QStringLiteral("【([^】]+)】"));
        for (auto match = citation.globalMatch(text); match.hasNext();)
            bracketed << match.next().captured(1);
        // Equality of the two lists checks both directions, along with order and repetitions: a
        // bracketed citation that is not a link, or a link outside brackets, makes them differ.
        QCOMPARE(anchorTexts(view->document()), bracketed);
        for (const char *expected : {"第十三条第（一）项", "第十五条", "第十六条"})
            QVERIFY2(bracketed.contains(QString::fromUtf8(expected)), expected);
        // A screen reader reads all of it, from a read-only text.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
        QVERIFY(reader->textInterface());
        // The accessible text separates paragraphs with U+2029, while plainText() uses line feeds,
        // so the separators are replaced before comparing.
        QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()).replace(QChar::ParagraphSeparator, u'\n'),
                 text);
        QVERIFY(reader->state().readOnly);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("计算明细内容"));
        // Ctrl+C copies it all where nothing is selected.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
        // Emptied before each copy that follows, so text left by an earlier copy cannot satisfy
        // the check.
        QApplication::clipboard()->clear();
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Selection runs across all of it: from the first line to the last by the mouse.
        const QRect firstLine = view->cursorRect(QTextCursor(view->document()));
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        // A caret rectangle is very narrow. Going left from its centre by half its width plus one
        // pixel starts the drag before the first character, so the selection includes it.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, firstLine.center() - QPoint(firstLine.width() / 2 + 1, 0));
        QTest::mouseMove(view->viewport(), view->cursorRect(end).center());
        // The release point lies just inside the bottom right corner. What follows checks the
        // first line and the fee line of the selection, not equality with the whole text.
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
        QVERIFY(view->textCursor().hasSelection());
        QApplication::clipboard()->clear();
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("诉讼费计算明细")));
        QVERIFY2(QApplication::clipboard()->text().contains(QStringLiteral("案件受理费：50")), qPrintable(QApplication::clipboard()->text()));
        // The text's menu copies it all too, and holds every output.
        QApplication::clipboard()->clear();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, view->viewport()->mapTo(window, firstLine.center()));
        auto *textMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(textMenu);
        QCOMPARE(actionTexts(textMenu), QStringList({"复制", "全选", "|", "复制全部明细", "|", "打印…", "打印预览…",
                                                     "导出 PDF…", "复制为图片", "保存为图片…"}));
        choose(textMenu, QStringLiteral("复制全部明细"));
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Esc closes it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(m_window->isVisible());
    }

    // The lines a user copies from an explanation (Ctrl+C), with the fee the
    // box shows: an exact half to the even yuan, the shares of the
    // property-case fee (the regulation's exact share, and the calculator's
    // rounding of its own property-case fee first), and the amounts where
    // the calculator's doubles and the regulation part ways.
    void explainedLines_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QStringList>("lines");
        // Shared by the two rows that start from this amount. Exactly, 12037.5 would round to the
        // even 12038 and give 16838; the double lies just below the half, so it rounds to 12037
        // and the fee is 16837.
        const QString product1337500 = QStringLiteral(
            "本计算器的算法（第 6 档）：1337500 × 0.9% = 12037.5，但本计算器以二进制浮点（双精度）计算乘积，得 "
            "12037.499999999998，比精确值略小；取整：12037.499999999998 → 12037；12037 + 4800 = 16837 元。");
        // The exact fee is 50 + 20 × 2.5% = 50.5. The calculator rounds 250.5 to the even 250
        // before subtracting 200, which gives 50, the same as rounding 50.5 to even.
        QTest::newRow("property 10020")
            << 0 << "财产案件" << "10020" << "50"
            << QStringList{"2. 超过1万元至10万元的部分，按照2.5%交纳：20 × 2.5% = 0.5 元，累计 50.5 元。",
                           "精确结果：50.5 元。",
                           "与精确结果 50.5 元相差 0.5 元。本计算器的算法（第 2 档）：10020 × 2.5% = 250.5；取整，恰为半元时取双数（四舍六入五成双）：250.5 → 250；250 − 200 = 50 元；即精确结果按元取整，恰为半元时取双数（四舍六入五成双）：50.5 → 50。",
                           "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费：精确结果 50.5 元的一半为 25.25 元；按显示的费用 50 元减半则为 25 元。"};
        QTest::newRow("property 1337500")
            << 0 << "财产案件" << "1337500" << "16837"
            << QStringList{"案件受理费：16837", "精确结果：16837.5 元。",
                           "与精确结果 16837.5 元相差 0.5 元。" + product1337500 +
                               "相差的原因是乘积的二进制浮点误差，不是按元取整。",
                           "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费：精确结果 16837.5 元的一半为 8418.75 元；"
                           "按显示的费用 16837 元减半则为 8418.5 元。"};
        // Here the product is also slightly too small as a double, but 3751.5074999999997 and
        // 3751.5075 both round to 3752, so the difference is put down to rounding and not to
        // floating point.
        QTest::newRow("property 250100.5")
            << 0 << "财产案件" << "250100.5" << "5052"
            << QStringList{"案件受理费：5052", "精确结果：5051.5075 元。",
                           "与精确结果 5051.5075 元相差 0.4925 元。本计算器的算法（第 4 档）：250100.5 × 1.5% = 3751.5075，"
                           "但本计算器以二进制浮点（双精度）计算乘积，得 3751.5074999999997，比精确值略小；取整：3751.5074999999997 → "
                           "3752；3752 + 1300 = 5052 元；即精确结果按元取整：5051.5075 → 5052。",
                           "适用简易程序审理的案件减半交纳案件受理费：精确结果 5051.5075 元的一半为 ≈2525.75 元；"
                           "按显示的费用 5052 元减半则为 2526 元。"};
        QTest::newRow("payment order 10000")
            << 2 << "申请支付令" << "10000" << "17"
            << QStringList{"2. 依法申请支付令的，比照财产案件受理费标准的1/3交纳：50 × 1/3 ≈ 16.67 元。",
                           "精确结果：≈16.67 元。", "申请费：17",
                           "本计算器先算出财产案件受理费 50 元，与其精确值相同。",
                           "再取 1/3：50 × 1/3，按双精度计算得 16.666666666666668；取整：16.666666666666668 → 17 元。",
                           "与精确结果 ≈16.67 元相差 ≈0.33 元。", "申请费不减半：第十五条、第十六条、第十八条减半交纳的都是案件受理费。"};
        // Two roundings in a row: 16837.5 has already become 16837, and a third of that rounds to
        // 5612. The explanation must give the reason for the first step separately.
        QTest::newRow("payment order 1337500")
            << 2 << "申请支付令" << "1337500" << "5612"
            << QStringList{"申请费：5612", "精确结果：5612.5 元。",
                           "本计算器先算出财产案件受理费 16837 元，其精确值为 16837.5 元。" + product1337500 +
                               "此处与精确值相差的原因是乘积的二进制浮点误差，不是按元取整。",
                           "再取 1/3：16837 × 1/3，按双精度计算得 5612.333333333333；取整：5612.333333333333 → 5612 元。",
                           "与精确结果 5612.5 元相差 0.5 元。"};
        // Rounding the property-case fee first changes the result: 50.6 becomes 51, half is 25.5,
        // and the even yuan is 26. Half of the exact 50.6 is 25.3, which would round to 25.
        QTest::newRow("bankruptcy 10024")
            << 2 << "破产案件" << "10024" << "26"
            << QStringList{"3. 按照财产案件受理费标准减半交纳：50.6 × 1/2 = 25.3 元。",
                           "4. 最高不超过30万元：25.3 元未超过 300000 元。", "申请费：26",
                           "本计算器先算出财产案件受理费 51 元，其精确值为 50.6 元。本计算器的算法（第 2 档）：10024 × 2.5% = 250.6，但本计算器以二进制浮点（双精度）计算乘积，得 250.60000000000002，比精确值略大；取整：250.60000000000002 → 251；251 − 200 = 51 元；即精确结果按元取整：50.6 → 51。",
                           "再取 1/2：51 × 1/2 = 25.5；取整，恰为半元时取双数（四舍六入五成双）：25.5 → 26 元，未超过 300000 元。",
                           "与精确结果 25.3 元相差 0.7 元。"};
        // Half of 16837 is 8418.5 and goes to the even 8418, while the exact 8418.75 would round
        // up to 8419.
        QTest::newRow("bankruptcy 1337500")
            << 2 << "破产案件" << "1337500" << "8418"
            << QStringList{"申请费：8418", "精确结果：8418.75 元。",
                           "再取 1/2：16837 × 1/2 = 8418.5；取整，恰为半元时取双数（四舍六入五成双）：8418.5 → 8418 元，未超过 300000 元。",
                           "与精确结果 8418.75 元相差 0.75 元。"};
        // The cap applies both to the regulation's calculation and to the calculator's own, so the
        // two agree at 300000 although their uncapped value is 520900.
        QTest::newRow("bankruptcy capped")
            << 2 << "破产案件" << "2E8" << "300000"
            << QStringList{"12. 最高不超过30万元：520900 元超过 300000 元，按 300000 元。", "申请费：300000",
                           "本计算器先算出财产案件受理费 1041800 元，与其精确值相同。",
                           "再取 1/2：1041800 × 1/2 = 520900 元，超过 300000 元，按 300000 元。", "与精确结果相同。"};
    }
    void explainedLines()
    {
        QFETCH(int, calc);
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QString, fee);
        QFETCH(QStringList, lines);
        const Calculator &c = calculator(calc);
        compute(c, caseType, amount);
        QCOMPARE(box(c.feeBox)->text(), fee);
        explain::ExplanationWindow *window = openExplanation(box(c.feeBox));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QApplication::clipboard()->clear();
        pressKey(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, window->plainText());
        // Searching a list of lines needs a line equal to the expected one, whereas searching the
        // text would let "申请费：17" match "申请费：170".
        const QStringList shown = copied.split(u'\n');
        for (const QString &line : lines)
            QVERIFY2(shown.contains(line), qPrintable(line + QStringLiteral("\n---\n") + copied));
    }

    // How an amount was read: '&H' and '&O' numbers, and numbers out of range.
    void readingIsTold_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("lines");
        // "&H10" is 1 × 16 + 0 = 16, and "&O17" in the next row is 1 × 8 + 7 = 15. The explanation
        // must name the base, since a reader would expect 10 and 17.
        QTest::newRow("hexadecimal")
            << "&H10" << QStringList{"读得金额：16", "以“&H”开头的数是十六进制数：其后的数字按十六进制读，不是十进制，所以读得 16。"};
        QTest::newRow("octal")
            << "&O17" << QStringList{"读得金额：15", "以“&O”开头的数是八进制数：其后的数字按八进制读，不是十进制，所以读得 15。"};
        // Both this exponent and the one in the next row lie outside what a double can hold. Both
        // amounts count as 0, but the text must say which way the number was out of range.
        QTest::newRow("too small") << "1E-400" << QStringList{"读得金额：0", "这个数太小，无法计算，按 0 计。"};
        QTest::newRow("too large") << "1E400" << QStringList{"读得金额：0", "这个数太大，无法计算，按 0 计。"};
    }
    void readingIsTold()
    {
        QFETCH(QString, amount);
        QFETCH(QStringList, lines);
        compute(kCivil, QStringLiteral("财产案件"), amount);
        explain::ExplanationWindow *window = openExplanation(box("Text11"));
        QVERIFY(window);
        const QStringList shown = window->plainText().split(u'\n');
        for (const QString &line : lines)
            QVERIFY2(shown.contains(line), qPrintable(line + QStringLiteral("\n---\n") + window->plainText()));
        // The specific sentence must stand in place of the general one about range, not next to
        // it.
        QVERIFY(!window->plainText().contains(QStringLiteral("超出了可以计算的范围")));
    }

    // Every case type explains the fee its box shows, with its article.
    void everyCaseTypeIsExplained_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("citation");
        // Plain C strings keep the table compact; the loop below converts them from UTF-8 to
        // QString for the columns.
        const struct {
            int calc;
            const char *caseType;
            const char *amount;
            const char *citation;
        } rows[] = {
            {0, "财产案件", "1234567", "第十三条第（一）项"},
            {0, "非财产案件", "", "第十三条第（二）项"},
            {0, "离婚案件", "300000", "第十三条第（二）项"},
            {0, "姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件", "150000", "第十三条第（二）项"},
            {0, "知识产权案件", "0", "第十三条第（三）项"},
            {0, "知识产权案件", "20000", "第十三条第（三）项"},
            {0, "劳动争议案件", "5000", "第十三条第（四）项"},
            {0, "管辖权异议不成立", "", "第十三条第（六）项"},
            {1, "商标/专利/海事行政案件", "", "第十三条第（五）项"},
            {1, "其他行政案件", "", "第十三条第（五）项"},
            {2, "财产案件执行", "600000", "第十四条第（一）项"},
            {2, "其他案件执行", "", "第十四条第（一）项"},
            {2, "申请保全", "1000000", "第十四条第（二）项"},
            {2, "申请支付令", "10000", "第十四条第（三）项"},
            {2, "申请公示催告", "", "第十四条第（四）项"},
            {2, "申请撤销仲裁裁决或者认定仲裁协议效力", "", "第十四条第（五）项"},
            {2, "破产案件", "10024", "第十四条第（六）项"},
            {3, "申请设立海事赔偿责任限制基金", "", "第十四条第（七）项"},
            {3, "申请海事强制令", "", "第十四条第（七）项"},
            {3, "申请船舶优先权催告", "", "第十四条第（七）项"},
            {3, "申请海事债权登记", "", "第十四条第（七）项"},
            {3, "申请共同海损理算", "", "第十四条第（七）项"},
            {4, "", "20000000", "一、办理民事、行政案件第（二）目"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %s", row.caseType, row.amount)
                << row.calc << QString::fromUtf8(row.caseType) << QString::fromUtf8(row.amount)
                << QString::fromUtf8(row.citation);
    }
    void everyCaseTypeIsExplained()
    {
        QFETCH(int, calc);
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QString, citation);
        const Calculator &c = calculator(calc);
        compute(c, caseType, amount);
        QLineEdit *feeBox = box(c.feeBox);
        QVERIFY(!feeBox->text().isEmpty());
        explain::ExplanationWindow *window = openExplanation(feeBox);
        QVERIFY(window);
        // The assertions below tie the explanation to what the calculator shows at this moment, so
        // the table needs no expected fees.
        const QString text = window->plainText();
        // What the box shows, under the box's own name.
        QVERIFY2(text.contains(feeBox->accessibleName() + u'：' + feeBox->text()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("【") + citation + QStringLiteral("】")), qPrintable(text));
        auto *view = window->findChild<QTextBrowser *>(QStringLiteral("explanationText"));
        QVERIFY2(anchorTexts(view->document()).contains(citation), qPrintable(anchorTexts(view->document()).join(u' ')));
        // Case acceptance fees, and only they, show the halved fee; the
        // others say in one line why not, under the same heading.
        const bool acceptance = calc <= 1 && caseType != QStringLiteral("管辖权异议不成立");
        QCOMPARE(text.contains(QStringLiteral("【第十五条】")), acceptance);
        QCOMPARE(text.contains(QStringLiteral("【第十六条】")), acceptance);
        QCOMPARE(text.contains(QStringLiteral("【第十八条】")), acceptance);
        const QStringList lines = text.split(u'\n');
        // Compares whole lines, so the short heading does not match the longer one that starts
        // with the same words. The result is -1 if the heading is missing.
        const qsizetype heading = lines.indexOf(acceptance ? QStringLiteral("减半交纳（按规定的精确结果减半）") : QStringLiteral("减半交纳"));
        QVERIFY2(heading >= 0, qPrintable(text));
        // value() returns an empty string past the end, so a heading without a line after it fails
        // the check instead of reading out of range.
        if (!acceptance)
            QVERIFY2(lines.value(heading + 1).contains(QStringLiteral("不减半")) || lines.value(heading + 1).contains(QStringLiteral("不列减半")), qPrintable(text));
    }

    // Clearing the boxes leaves nothing to explain.
    void disabledAfterClearing_data()
    {
        QTest::addColumn<int>("clearBy");  // 0: list pick, 1: tab change
        QTest::newRow("list pick") << 0;
        QTest::newRow("tab change") << 1;
    }
    void disabledAfterClearing()
    {
        QFETCH(int, clearBy);
        compute(kApplication, QStringLiteral("申请保全"), QStringLiteral("51000"));
        QMenu *menu = rightClick(box("Text7"));
        // Establishes that there was something to explain; without it, the disabled item after
        // clearing would prove nothing.
        QVERIFY(actionByText(menu, QStringLiteral("计算明细…"))->isEnabled());
        closeMenus();
        if (clearBy == 0) {
            // Picks the entry that is already selected: choosing from the list clears the fee even
            // when the case type stays the same.
            pickCaseType(child<QComboBox>(QStringLiteral("Combo3")), QStringLiteral("申请保全"));
        } else {
            // Leaving the tab and coming back is enough to clear its result.
            clickTab(0);
            clickTab(2);
        }
        QVERIFY(box("Text7")->text().isEmpty());
        menu = rightClick(box("Text7"));
        QVERIFY(!actionByText(menu, QStringLiteral("计算明细…"))->isEnabled());
        closeMenus();
        // Each tab explains its own result only.
        compute(kCivil, QStringLiteral("财产案件"), QStringLiteral("150000"));
        // A click on the tab that is already current is not a tab change, so the result and its
        // explanation must survive it.
        clickTab(0);
        menu = rightClick(box("Text11"));
        QVERIFY(actionByText(menu, QStringLiteral("计算明细…"))->isEnabled());
    }

    // One explanation window per calculator window, showing the last request.
    void oneWindowAtATime()
    {
        compute(kCivil, QStringLiteral("离婚案件"), QStringLiteral("300000"));
        explain::ExplanationWindow *first = openExplanation(box("Text11"));
        QVERIFY(first);
        QVERIFY(first->plainText().contains(QStringLiteral("离婚案件")));
        // Escape only hides the window. The object stays a child of the calculator window, which
        // is why `first` can be used again below.
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
        explain::ExplanationWindow *again = openExplanation(box("Text11"));
        // The pointers must be equal: a second request shows the existing window again instead of
        // creating another.
        QCOMPARE(again, first);
        QCOMPARE(m_window->findChildren<explain::ExplanationWindow *>().size(), 1);
        QVERIFY(again->plainText().contains(QStringLiteral("精确结果：550 元至 800 元。")));
        // A second calculator window has its own.
        QPointer<QWidget> court = m_window;
        Form3 agency;
        agency.show();
        QVERIFY(QTest::qWaitForWindowExposed(&agency));
        m_window = &agency;
        // Set together with m_window so that compute() accepts this window. Otherwise it would
        // call openWindow, which deletes m_window, and `agency` lives on the stack.
        m_kind = Window::Agency;
        compute(kAgencyUpper, QString(), QStringLiteral("50000"));
        explain::ExplanationWindow *agencyWindow = openExplanation(box("Text2"));
        QVERIFY(agencyWindow);
        QVERIFY(agencyWindow != first);
        QVERIFY(first->isVisible());
        // Restored before `agency` goes out of scope, so that cleanup() deletes the court window
        // from the heap and never the local one.
        m_window = court;
        m_kind = Window::Court;
    }

    // ---- Citation links ------------------------------------------------------------------

    void citationLinkScrollsTheDocument_data()
    {
        QTest::addColumn<int>("calc");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("firstLine");
        // The link names an item, but the expected line is the start of its article: the document
        // scrolls to "第十三条", not to the item within it.
        QTest::newRow("property case") << 0 << "财产案件" << "150000" << "第十三条第（一）项" << "第十三条";
        QTest::newRow("mediation halving") << 0 << "离婚案件" << "0" << "第十五条" << "第十五条";
        QTest::newRow("simplified procedure") << 0 << "离婚案件" << "0" << "第十六条" << "第十六条";
        QTest::newRow("counterclaim halving") << 0 << "离婚案件" << "0" << "第十八条" << "第十八条";
        QTest::newRow("appeal note") << 0 << "财产案件" << "150000" << "第十七条" << "第十七条";
        QTest::newRow("retrial note") << 0 << "知识产权案件" << "150000" << "第十九条" << "第十九条";
        // A link to an article's second paragraph goes to that paragraph itself. It carries no
        // article number, so it is recognised by its opening words.
        QTest::newRow("provincial range note") << 0 << "离婚案件" << "300000" << "第十三条第二款"
                                               << "省、自治区、直辖市人民政府可以结合本地实际情况";
        QTest::newRow("provincial range of objection") << 0 << "管辖权异议不成立" << "" << "第十三条第二款"
                                                       << "省、自治区、直辖市人民政府可以结合本地实际情况";
        QTest::newRow("preservation") << 2 << "申请保全" << "1000000" << "第十四条第（二）项" << "第十四条";
        QTest::newRow("maritime") << 3 << "申请海事强制令" << "" << "第十四条第（七）项" << "第十四条";
        QTest::newRow("agency standard") << 4 << "" << "2000000" << "一、办理民事、行政案件第（二）目"
                                         << "一、办理民事、行政案件";
    }
    void citationLinkScrollsTheDocument()
    {
        QFETCH(int, calc);
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QString, link);
        QFETCH(QString, firstLine);
        const Calculator &c = calculator(calc);
        compute(c, caseType, amount);
        explain::ExplanationWindow *window = openExplanation(box(c.feeBox));
        QVERIFY(window);
        auto *text = window->findChild<QTextBrowser *>(QStringLiteral("explanationText"));
        // This may scroll the explanation, so the position is taken right before the click, with
        // nothing in between that could move the text.
        const QRect target = anchorRect(text, link);
        QVERIFY2(!target.isNull(), qPrintable(link));
        QVERIFY(text->viewport()->rect().contains(target.center()));
        // Two pixels right of the caret position, which puts the click on the link's second
        // character and not on the gap between two.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, target.center() + QPoint(2, 0));

        QCOMPARE(strip()->currentIndex(), documentTab(c.window));
        QTextEdit *view = documentView();
        QVERIFY(view->isVisible());
        // The focus may arrive after the tab change, so it is waited for. With it, the keyboard
        // can go on scrolling the document.
        QTRY_VERIFY(QApplication::focusWidget() == view);
        const QTextBlock shown = firstShownParagraph(view);
        QVERIFY2(shown.text().startsWith(firstLine), qPrintable(shown.text()));
        // Its first line exactly at the top, not partly scrolled away.
        const QRectF place = view->document()->documentLayout()->blockBoundingRect(shown);
        QCOMPARE(qRound(place.top()), view->verticalScrollBar()->value());
        // The caret must move along with the view, so that moving by keyboard continues from the
        // cited paragraph.
        QCOMPARE(view->textCursor().block().text(), shown.text());
    }

    // ---- The keyboard path ---------------------------------------------------------------

    // Focus the fee box, Menu key, choose, Tab to a link, Enter: no mouse at all.
    void keyboardPath_data()
    {
        // The enum travels through the data table as an int and is cast back in the test.
        QTest::addColumn<int>("window");
        QTest::newRow("court") << int(Window::Court);
        QTest::newRow("agency") << int(Window::Agency);
    }
    void keyboardPath()
    {
        QFETCH(int, window);
        const Window kind = Window(window);
        openWindow(kind);
        auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(k, modifiers); };
        // From the about tab to the calculator tab, into the amount box, compute.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(strip()->currentIndex(), 0);
        if (kind == Window::Court) {
            key(Qt::Key_Tab);  // Command9
            key(Qt::Key_Tab);  // Text12
        } else {
            key(Qt::Key_Tab);  // Text1
        }
        QLineEdit *amountBox = box(kind == Window::Court ? "Text12" : "Text1");
        QCOMPARE(QApplication::focusWidget(), amountBox);
        // The amount is typed into the box that the Tab keys reached, so a change in the tab order
        // shows in the focus check above. No case type is picked: the court window is used with
        // the one it starts with.
        typeText(QStringLiteral("150000"));
        QLineEdit *feeBox = box(kind == Window::Court ? "Text11" : "Text2");
        QPushButton *computeButton = child<QPushButton>(kind == Window::Court ? QStringLiteral("Command6") : QStringLiteral("Command1"));
        // Tabs until the button has the focus instead of counting steps, so controls in between do
        // not matter. The loop relies on the button being in the tab order.
        while (QApplication::focusWidget() != computeButton)
            key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QVERIFY(!feeBox->text().isEmpty());
        // Back to the fee box.
        while (QApplication::focusWidget() != feeBox)
            key(Qt::Key_Tab, Qt::ShiftModifier);

        // The Menu key, as the keyboard delivers it to the window.
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Menu);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Up from the top wraps to the last item, "计算明细…".
        key(Qt::Key_Up);
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("计算明细…"));
        key(Qt::Key_Return);
        // Waits for activation and not just visibility, because the following keys go to whichever
        // widget has the focus.
        QTRY_VERIFY(explanationWindow() && explanationWindow()->isActiveWindow());
        explain::ExplanationWindow *explanation = explanationWindow();
        QCOMPARE(QApplication::focusWidget()->window(), explanation);

        // Tab to the first link, Enter.
        auto *view = explanation->findChild<QTextBrowser *>(QStringLiteral("explanationText"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
        // In a QTextBrowser, Tab moves to the next link and selects it before it leaves the
        // widget. So the focus stays here, and the selection tells which link is current.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
        const QString link = view->textCursor().selectedText();
        QCOMPARE(link, anchorTexts(view->document()).first());
        key(Qt::Key_Return);
        QCOMPARE(strip()->currentIndex(), documentTab(kind));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(documentView()));
        // The article or section the link names, without its item.
        const QString article = link.section(QStringLiteral("第（"), 0, 0);
        QVERIFY2(firstShownParagraph(documentView()).text().trimmed().startsWith(article),
                 qPrintable(firstShownParagraph(documentView()).text()));
    }
};

// Provides main() with a QApplication and runs the class. Because the Q_OBJECT class is defined in
// a .cpp file, its moc output has to be included after it.
QTEST_MAIN(ExplanationTests)
#include "explanation_tests.moc"
