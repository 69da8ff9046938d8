/*
 * Implements the desktop services on Qt: message boxes, sounds played by a module loaded at the
 * first sound, opening links and documents, random numbers, folders, a save dialog, a hand-kept
 * settings file, and the language switch. Two file-level translator pointers are shared by
 * installQtFrench and installLanguage: French drops the game's translation and leaves Qt's French
 * texts to the first box, while English drops Qt's French texts and installs the game's. Every box
 * comes from makeBox, is owned by a unique_ptr and runs modally with exec. Settings are read from
 * the file on each value() and rewritten whole on each setValue().
 */
#include "QtPlatform.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <chrono>

namespace quinx {

namespace {

// Any BoxIcon value not listed here gives a box without an icon.
QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Critical: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

// The box shows the texts exactly as given: a typed name is never read as markup.
QMessageBox *makeBox(const QString &title, const QString &text, BoxIcon icon)
{
    installAccessibility(); // a screen reader hears an alert
    // Qt's French texts are loaded at the first box rather than at start-up; in English, or once
    // loaded, this does nothing.
    installQtFrench();
    // When no window is active the box has no parent and stands on its own.
    auto *box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(title);
    box->setWindowIcon(gameIcon());
    box->setTextFormat(Qt::PlainText);
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setText(t);
    box->setIcon(qtIcon(icon));
    // The callers own the box through a unique_ptr and read clickedButton after exec, so Qt must
    // not delete it when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    return box;
}

} // namespace

namespace {
QTranslator *g_qtFrench = nullptr; // Qt's French texts, once loaded
QTranslator *g_game = nullptr;     // the game's translation, in English only
} // namespace

void installQtFrench()
{
    // Nothing to do once loaded, before the application exists, or when the game speaks English.
    if (g_qtFrench || !qApp || currentLanguage() != Language::French)
        return;
    auto *fr = new QTranslator(qApp);
    // When the file is missing from Qt's translation folder the translator is dropped and Qt stays
    // in English; g_qtFrench stays null, so the next box tries again.
    if (fr->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(fr);
        g_qtFrench = fr;
    } else {
        delete fr;
    }
}

bool installLanguage(Language language)
{
    setCurrentLanguage(language);
    // Without an application no translator can be installed, so only French, which needs none,
    // succeeds.
    if (!qApp)
        return language == Language::French;
    // French removes the game's translation; Qt's own French texts wait for installQtFrench.
    if (language == Language::French) {
        if (g_game) {
            QCoreApplication::removeTranslator(g_game);
            delete g_game;
            g_game = nullptr;
        }
        return true;
    }
    // English takes Qt's French texts off, so that Qt's own texts are in English.
    if (g_qtFrench) {
        QCoreApplication::removeTranslator(g_qtFrench);
        delete g_qtFrench;
        g_qtFrench = nullptr;
    }
    if (g_game)
        return true;
    auto *en = new QTranslator(qApp);
    if (!en->load(QStringLiteral(":/i18n/quinx_en.qm"))) {
        delete en;
        // On failure the current language falls back to French, so that it matches the texts
        // actually shown.
        setCurrentLanguage(Language::French);
        return false;
    }
    QCoreApplication::installTranslator(en);
    g_game = en;
    return true;
}

void QtMessages::info(const QString &title, const QString &text, BoxIcon icon)
{
    letReaderCatchUp(); // what led to the box is said before it
    std::unique_ptr<QMessageBox> box(makeBox(title, text, icon));
    // OK is both the default and the escape button: Enter and Escape both close the box.
    QPushButton *ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    box->exec();
}

void QtMessages::brief(const QString &title, const QString &text, BoxIcon icon, int ms)
{
    letReaderCatchUp();
    std::unique_ptr<QMessageBox> box(makeBox(title, text, icon));
    QPushButton *ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    // The timer's context is the box, so a box closed early by the user drops the timer with it; a
    // negative time is clamped to 0 and closes the box at once.
    QTimer::singleShot(qMax(ms, 0), box.get(), [b = box.get()] { b->accept(); });
    box->exec();
}

bool QtMessages::ask(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    letReaderCatchUp();
    std::unique_ptr<QMessageBox> box(makeBox(title, text, icon));
    QPushButton *yes = box->addButton(QCoreApplication::translate("Boites", "Oui"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QCoreApplication::translate("Boites", "Non"), QMessageBox::NoRole);
    box->setDefaultButton(defaultNo ? no : yes);
    // Escape, and closing the box, answer no; only a click on Yes returns true.
    box->setEscapeButton(no);
    box->exec();
    return box->clickedButton() == static_cast<QAbstractButton *>(yes);
}

QtSound::~QtSound()
{
    if (m_player)
        m_close(m_player);
}

bool QtSound::loadPlayer()
{
    // The module is looked for only once; later calls report the outcome of that first search.
    if (m_tried)
        return m_start != nullptr;
    m_tried = true;
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program in a build folder (the tests run one level below it), in lib/quinx once installed.
    const QStringList places = {app, app + QStringLiteral("/../lib/quinx"), app + QStringLiteral("/..")};
    for (const QString &dir : places) {
        QLibrary lib(dir + QStringLiteral("/quinx_sound"));
        if (!lib.load())
            continue;
        auto open = reinterpret_cast<void *(*)()>(lib.resolve("quinx_sound_open"));
        m_start = reinterpret_cast<bool (*)(void *, const QString &)>(lib.resolve("quinx_sound_start"));
        m_close = reinterpret_cast<void (*)(void *)>(lib.resolve("quinx_sound_close"));
        // All three functions are required; a module that lacks one is passed over, its pointers
        // cleared, and the next folder tried.
        if (open && m_start && m_close) {
            m_player = open();
            return true;
        }
        m_start = nullptr;
        m_close = nullptr;
    }
    return false;
}

int QtSound::wavDurationMs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A RIFF file starts with "RIFF", a 4-byte size, then "WAVE": twelve bytes in all.
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    // Reads n bytes at `at` as a little-endian number: bytes 0x44 0xAC 0x00 0x00 give 44100.
    auto le = [](const QByteArray &b, int at, int n) {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v |= quint32(quint8(b[at + i])) << (8 * i);
        return v;
    };
    quint32 byteRate = 0;
    // Walks the chunks, each an 8-byte header (id, then size); the format chunk gives the byte
    // rate at offset 8, and the data chunk's size divided by it gives the length: 176400 bytes at
    // 176400 bytes per second make 1000 ms.
    while (!f.atEnd()) {
        const QByteArray ch = f.read(8);
        if (ch.size() < 8)
            return -1;
        const quint32 size = le(ch, 4, 4);
        if (ch.startsWith("fmt ")) {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 16)
                return -1;
            byteRate = le(fmt, 8, 4);
            // Chunks are padded to an even length, so an odd size is followed by one byte to skip.
            if (size & 1)
                f.read(1);
        } else if (ch.startsWith("data")) {
            if (byteRate == 0)
                return -1;
            // The size is clamped to what the file really holds, so a cut-off file gives the
            // length of the sound it has.
            const qint64 available = f.size() - f.pos();
            const qint64 bytes = qMin<qint64>(size, available);
            return int(bytes * 1000 / byteRate);
        } else if (!f.seek(f.pos() + size + (size & 1))) {
            return -1;
        }
    }
    // A file without a data chunk has no length.
    return -1;
}

bool QtSound::play(const QString &path, bool wait)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // The length is read before playing: a file whose header cannot be read is never played, and
    // the length bounds the wait below.
    const int ms = wavDurationMs(path);
    if (ms < 0)
        return false;
    if (!loadPlayer() || !m_start(m_player, path))
        return false;
    if (wait) {
        // Hold the user's input until the sound has ended; timers and painting go on.
        // The presses of a screen reader wait as well (they come over the accessibility bus, not as input).
        InputHold hold;
        QEventLoop loop;
        // The loop ends 50 ms after the sound's computed length.
        QTimer::singleShot(ms + 50, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

bool QtShell::open(const QString &target)
{
    // Links are handed to the desktop as they are; anything else must be an existing file.
    if (target.startsWith(QLatin1String("http://")) || target.startsWith(QLatin1String("https://"))
        || target.startsWith(QLatin1String("mailto:")))
        return QDesktopServices::openUrl(QUrl(target));
    if (!QFileInfo(target).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

namespace {

// The desktop file of an application id: "a-b.desktop" may also lie in a folder "a/b.desktop".
bool desktopFileExists(const QString &id)
{
    // Each pass turns the leftmost remaining dash into a slash: "a-b-c.desktop", then
    // "a/b-c.desktop", then "a/b/c.desktop"; the search stops at the first found or when no dash
    // is left.
    QString candidate = id;
    for (;;) {
        if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, candidate).isEmpty())
            return true;
        const qsizetype dash = candidate.indexOf(QLatin1Char('-'));
        if (dash < 0)
            return false;
        candidate[dash] = QLatin1Char('/');
    }
}

// The default applications `xdg-mime` names for a MIME type; none when there is no xdg-mime.
QStringList defaultApplications(const QString &mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A query still running after 5 s is killed and reaped, and counts as no answer.
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    // The output may name several applications, separated by semicolons or white space.
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    return QString::fromUtf8(query.readAllStandardOutput()).split(separators, Qt::SkipEmptyParts);
}

} // namespace

bool QtShell::canOpen(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // The database's default type means the file's type is unknown, so no program can be named.
    if (!type.isValid() || type.isDefault())
        return false;
    // Programs may register the type under one of its older names (application/x-chm).
    for (const QString &name : QStringList{type.name()} + type.aliases()) {
        for (const QString &id : defaultApplications(name))
            if (desktopFileExists(id))
                return true;
    }
    return false;
#else
    return true; // elsewhere the answer of open() is all the desktop tells
#endif
}

QtRandom::QtRandom() { seedFromClock(); }

// The top 53 of the generator's 64 bits, times 2^-53: the largest result is (2^53 - 1) / 2^53,
// just below 1.
double QtRandom::next()
{
    // 53 random bits: uniform in [0, 1), never 1.
    return double(m_gen() >> 11) * (1.0 / 9007199254740992.0);
}

void QtRandom::seedFromClock()
{
    // Seeds with the clock's tick count; each call starts a new sequence.
    m_gen.seed(quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

QString QtFolders::appDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString QtFolders::programFolder()
{
    // Beside the executable in a build folder; in share/quinx once installed.
    const QString bin = QCoreApplication::applicationDirPath();
    // The installed folder is used only when LANCER.WAV is missing beside the executable and
    // present there; both answers end with '/'.
    const QString installed = QDir::cleanPath(bin + QStringLiteral("/../share/quinx"));
    if (!QFileInfo::exists(bin + QStringLiteral("/LANCER.WAV"))
        && QFileInfo::exists(installed + QStringLiteral("/LANCER.WAV")))
        return installed + '/';
    return bin + '/';
}

QString QtFileDialog::saveFileName(const QString &title, const QString &suggested, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

namespace {
// The settings file, in the form QSettings reads ("[General]", then "key=value" lines). Read and
// written here by hand: QSettings would cost the first window its start-up for one line.
QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quinx/quinx.conf");
}

QStringList settingsLines()
{
    QFile f(settingsPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A missing or unreadable file gives no lines, so every key reads as empty.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

QString QtSettings::value(const QString &key)
{
    // The first line whose trimmed text starts with "key=" wins, whatever section it is in; "ab=1"
    // never matches the key "a".
    const QString start = key + QLatin1Char('=');
    for (const QString &line : settingsLines())
        if (line.trimmed().startsWith(start))
            return line.trimmed().mid(start.size()).trimmed();
    return QString();
}

void QtSettings::setValue(const QString &key, const QString &value)
{
    QStringList lines = settingsLines();
    // Trailing blank lines are dropped so that they do not pile up across writes; an empty file
    // gets the "[General]" header first.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        lines << QStringLiteral("[General]");
    const QString start = key + QLatin1Char('=');
    bool replaced = false;
    // Every line with the key is rewritten, duplicates included; a key not found is added at the
    // end.
    for (QString &line : lines)
        if (line.trimmed().startsWith(start)) {
            line = start + value;
            replaced = true;
        }
    if (!replaced)
        lines << start + value;
    const QString path = settingsPath();
    // The folder is made first; QSaveFile replaces the file only on commit, so a failed write
    // leaves the old settings as they were.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        f.commit();
    }
}

} // namespace quinx
