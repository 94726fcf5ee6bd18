#include "app_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace resources {

QString applicationId() { return QStringLiteral(QUORVEL_APP_ID); }

QIcon applicationIcon() { return QIcon(QStringLiteral(":/icons/app_icon.svg")); }

void setApplicationIdentity()
{
    // No display name: Qt would append it to every window caption.
    QCoreApplication::setApplicationName(applicationId());
    QGuiApplication::setDesktopFileName(applicationId());
    // Every window without an icon of its own takes this one: the greeting
    // box, the browser window and any dialog Qt makes.
    QGuiApplication::setWindowIcon(applicationIcon());
}

}  // namespace resources
