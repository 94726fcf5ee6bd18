#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QMenu;
class QPoint;

namespace explain {

// The context menu of a fee box, opened by a right-click, by the Menu key or
// by Shift+F10 on the focused box. It holds the edit actions that fit the box
// ("复制" and "全选" for a locked box; "撤销", "重做", "剪切", "复制",
// "粘贴", "删除" and "全选" for one the user may type into), then
// "复制大写金额", which puts the box's number or range in financial uppercase
// on the clipboard, and "计算明细…", which asks for the explanation of the
// tab's last result. Each is enabled only when it can do something.
//
// The menu is built afresh each time it opens and named for screen readers
// after the box ("案件受理费菜单").
class FeeBoxMenu : public QObject {
    Q_OBJECT
public:
    // `hasExplanation` tells whether "计算明细…" can be chosen; `explain` is
    // called when it is.
    FeeBoxMenu(QLineEdit *box, std::function<bool()> hasExplanation, std::function<void()> explain);

    // The menu as it would open now, not yet shown; the caller owns it.
    QMenu *createMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const QPoint &globalPosition);

    QLineEdit *m_box;
    std::function<bool()> m_hasExplanation;
    std::function<void()> m_explain;
};

}  // namespace explain
