#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/socket.h>
#include <sys/un.h>
#else
#include <sys/file.h>
#endif

namespace quinx {

QString InstanceGuard::nameFor(const QString &dataFolder)
{
    // The folder as the system finds it: the same folder reached by another spelling of its path
    // (a trailing slash, a symbolic link) gives the same name.
    QString path = QFileInfo(dataFolder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("quinx-%1").arg(QString::fromLatin1(hash));
}

InstanceGuard::Result InstanceGuard::take(const QString &dataFolder)
{
    release();
    const QByteArray name = nameFor(dataFolder).toLatin1();
#ifdef __linux__
    // An abstract socket: a name in the kernel, no file anywhere. Not inherited by the programs the
    // game starts (the help viewer), so it goes with this process alone.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Result::Unavailable;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    addr.sun_path[0] = '\0';
    const size_t len = qMin(sizeof(addr.sun_path) - 1, size_t(name.size()));
    std::memcpy(addr.sun_path + 1, name.constData(), len);
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + len);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), size) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EADDRINUSE ? Result::HeldElsewhere : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Taken;
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QString::fromLatin1(name) + ".lock");
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Taken;
#endif
}

void InstanceGuard::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace quinx
