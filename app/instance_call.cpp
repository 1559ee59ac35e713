/*
 * The running copy makes the call file when it is missing and watches it, running the answer on
 * every change. A second start's Call overwrites that file with the current UTC time.
 */
#include "app/instance_call.h"

#include <QDateTime>
#include <QFile>
#include <QFileSystemWatcher>

#include "base/path_text.h"

namespace orv::app {

namespace {

QString CallFile(const std::filesystem::path& runtimeDir) {
    return QString::fromStdString(PathToUtf8(runtimeDir / kInstanceCallFile));
}

}  // namespace

InstanceCall::InstanceCall(const std::filesystem::path& runtimeDir, std::function<void()> answer, QObject* parent)
    : QObject(parent), file_(CallFile(runtimeDir)), watcher_(new QFileSystemWatcher(this)), answer_(std::move(answer)) {
    QFile file(file_);
    // An empty file is made only when none exists, so the watcher has a path to add; an existing
    // file is left untouched.
    if (!file.exists() && file.open(QIODevice::WriteOnly)) file.close();
    watcher_->addPath(file_);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &InstanceCall::Changed);
}

void InstanceCall::Changed() {
    // A file written anew under the same name leaves the watch: it is taken up again.
    if (!watcher_->files().contains(file_) && QFile::exists(file_)) watcher_->addPath(file_);
    if (answer_) answer_();
}

void InstanceCall::Call(const std::filesystem::path& runtimeDir) {
    QFile file(CallFile(runtimeDir));
    // Nothing is written and no file is made when the file is missing or cannot be opened.
    if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8());
}

}  // namespace orv::app
