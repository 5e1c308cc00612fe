// The Linux settings file on arbitrary bytes, read and then replaced as the
// program does: the program comes up with valid values whatever the file
// holds, what it writes at its end reads back, and a file it could not use is
// kept aside byte for byte, never lost.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "app/minutes_text.h"
#include "platform/conversions.h"
#include "platform/headless/headless_binding.h"
#include "platform/headless/headless_driver.h"
#include "platform/qt/qt_settings_store.h"

namespace {

using platform::qt::QtSettingsStore;
using wisplet::frmWisplet;
using wisplet::SettingsSection;

constexpr std::array<const char*, 3> Keys = {"txtDocs", "optDMinutes", "optDDouble"};

// A broken property stops the fuzzer, saying which, with the input that broke it.
void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt keeps parsed settings files in a cache, read anew only when the file's
// size or modification time changed: each input's file gets a time of its
// own, since a rewrite within one tick of the clock would not renew it.
void giveTimeOfItsOwn(const QString& path) {
    static qint64 seconds = 0;
    QFile file(path);
    require(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::fromSecsSinceEpoch(946684800 + ++seconds, Qt::UTC),
                                 QFileDevice::FileModificationTime),
            "the file's time is set");
}

// The program's start and end on the headless binding, with the values the
// Linux store read; returns what the program saved at its end.
std::map<std::string, std::string> runProgram(
    const std::map<std::string, std::optional<std::string>>& read) {
    platform::headless::HeadlessBinding desktop;
    platform::headless::HeadlessDriver driver(desktop);
    for (const auto& [key, value] : read) {
        if (value) {
            desktop.settings().seed(wisplet::SettingsApplication, SettingsSection, key, *value);
        }
    }
    wisplet::StartWisplet();
    {
        const wisplet::FrmWisplet& form = *frmWisplet;
        // Valid values: a period of 1..99 minutes in box and spinner alike,
        // and the schedule running exactly when a timed mode is chosen.
        require(wisplet::MinutesPeriod(form.txtDocs.text()).has_value(),
                "the minutes come up as 1..99");
        require(form.VScroll1.value() == platform::CInt(form.txtDocs.text()),
                "the spinner shows the minutes");
        require(desktop.clock().running(form.tmrDocs) == !form.optDDouble.value(),
                "the schedule runs exactly in a timed mode");
        require(desktop.errors().empty(), "no run-time error reaches the event loop");
    }
    driver.endSession();
    std::map<std::string, std::string> saved;
    for (const char* key : Keys) {
        auto value = desktop.settings().stored(wisplet::SettingsApplication, SettingsSection, key);
        require(value.has_value(), "the end saves every setting");
        saved[key] = *value;
    }
    wisplet::frmAbout.setNothing();
    frmWisplet.setNothing();
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    require(folder.isValid(), "a scratch folder");
    const std::string application = wisplet::SettingsApplication;
    const QString path = folder.filePath(QString::fromStdString(application) + ".conf");
    const QString keptAside = path + ".damaged";
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly), "the file can be made");
        require(file.write(original) == original.size(), "the file is written");
    }
    giveTimeOfItsOwn(path);

    std::map<std::string, std::optional<std::string>> read;
    std::map<std::string, std::string> saved;
    {
        QtSettingsStore store(folder.path());
        for (const char* key : Keys) {
            read[key] = store.read(application, SettingsSection, key);
        }
        saved = runProgram(read);
        for (const auto& [key, value] : saved) {
            store.write(application, SettingsSection, key, value);
        }
        const auto failure = store.flush();
        if (failure) {
            std::fprintf(stderr, "flush: %s\n", failure->c_str());
        }
        require(!failure.has_value(), "the new file is written");
    }

    // A file set aside is the original, byte for byte; one the program used
    // was rewritten with its other entries. Either way the new file holds
    // what was saved.
    if (QFile::exists(keptAside)) {
        require(contents(keptAside) == original, "a file set aside is the original");
    }
    QtSettingsStore again(folder.path());
    for (const auto& [key, value] : saved) {
        require(again.read(application, SettingsSection, key) == value,
                "the new file holds what was saved");
    }
    QFile::remove(path);
    QFile::remove(keptAside);
    return 0;
}
