#include "RecordToFile.h"

#include "TraceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Keeps the asked-for format in a name of its own in the temporary directory.
QString spareFile(const QString& path) {
    QTemporaryFile file(QDir(QDir::tempPath())
                            .filePath(QStringLiteral("dorvikel-trace-XXXXXX.") +
                                      QFileInfo(path).suffix().toLower()));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

} // namespace

RecordToFile::RecordToFile(trace::SampleStream& monitor, QString path)
    : path_(std::move(path)),
      listening_(
          monitor.listen([this](const trace::MonitorSample& sample) { recording_.add(sample); })) {}

bool RecordToFile::save(const std::function<void(const QString&)>& say) const {
    const std::optional<QString> problem = trace::SaveTrace(recording_, path_);
    if (!problem)
        return true;
    say(QStringLiteral("dorvikel: ") + *problem + u'\n');
    const QString spare = spareFile(path_);
    if (!spare.isEmpty() && !trace::SaveTrace(recording_, spare)) {
        say(QCoreApplication::translate("RecordToFile",
                                        "dorvikel: the trace was saved in %1 instead.\n")
                .arg(spare));
        return false;
    }
    if (!spare.isEmpty())
        QFile::remove(spare);
    say(QCoreApplication::translate("RecordToFile",
                                    "dorvikel: the trace could not be saved anywhere, not even "
                                    "in the temporary directory %1.\n")
            .arg(QDir::tempPath()));
    return false;
}
