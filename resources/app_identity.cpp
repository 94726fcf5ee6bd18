#include "app_identity.h"

#include <QGuiApplication>
#include <QString>

namespace resources {

QString applicationId() { return QStringLiteral(QUORVEL_APP_ID); }

void setApplicationIdentity()
{
    // No display name: Qt would append it to every window caption.
    QCoreApplication::setApplicationName(applicationId());
    QGuiApplication::setDesktopFileName(applicationId());
}

}  // namespace resources
