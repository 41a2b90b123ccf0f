#include "StockDeviceType.h"

#include "core/EnterpriseFile.h"
#include "mibcompiler/MibCompiler.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <iostream>

namespace {

void Publish(const QString& path, bool written)
{
    if (!written)
        throw std::runtime_error("cannot write " + path.toStdString());
    // The product's files are their owner's alone, but these are installed for every user.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void Save(const LTreeNode& deviceType, const QDir& folder, const char* extension = ".MIR")
{
    const QString path = folder.absoluteFilePath(deviceType.m_name + extension);
    Publish(path, folder.mkpath(".") && WriteDeviceType(deviceType, path));
}

void GenerateChartWizardTemplate(const QDir& sources, const ObjectCatalog& catalog, const QDir& stock)
{
    const auto requests = BuildDeviceType(Outline::Read(sources.filePath("chartwizard.devicetype")), catalog);
    requests->m_name = "ChartWizard";
    Save(*requests, stock, ".dat");
}

void GenerateDeviceTypes(const QDir& sources, const ObjectCatalog& catalog, const QDir& stock)
{
    const auto deviceType = BuildDeviceType(Outline::Read(sources.filePath("rfc1213.devicetype")), catalog);

    // New device types start from the first, and discovered devices get the second. Both are models too, and
    // templates that "Add Model MIB/Request Files..." offers.
    for (const char* title : {"Standard (RFC1213)", "RFC1213"}) {
        deviceType->m_name = title;
        deviceType->Data<CRootNode>()->m_locked = false;
        Save(*deviceType, stock);
        deviceType->Data<CRootNode>()->m_locked = true;
        Save(*deviceType, stock.filePath("Model Device Types"));
        Save(*deviceType, stock.filePath("__ModelRequestFiles"));
    }
}

void SaveCompiledMib(const LTreeNode& root, const QDir& folder, bool locked)
{
    CPrefNode settings;
    settings.m_locked = locked;
    settings.m_description = "MIB-II: the system, its interfaces, and the IP, ICMP, TCP, UDP and SNMP counters. "
                             "Also the generic traps.";

    const QString path = folder.absoluteFilePath(root.m_name + ".mic");
    const bool written = folder.mkpath(folder.absolutePath()) && WriteCompiledMib(root, path);
    const zuStoragePtr file = written ? zuStorage::Open(path, StorageMode::ReadWrite) : nullptr;
    Publish(path, file && SaveSettingsAndSubtypes(*file, settings) && file->Commit());
}

void GenerateCompiledMibs(const QDir& sources, const QDir& stock)
{
    const QString source = sources.absoluteFilePath("rfc1213.mib");
    const QTemporaryDir modules;
    const std::atomic<bool> cancel = false;
    CompileObserver unattended;
    CMibCompiler compiler({sources.absolutePath(), modules.path()}, unattended, cancel);
    const QStringList paths = {source, sources.absoluteFilePath("generic-traps-v1.mib"),
                               sources.absoluteFilePath("generic-traps-v2.mib")};
    const std::unique_ptr<LTreeNode> root = compiler.Compile(paths);
    if (!root || compiler.GetLogLines().size() > paths.size())
        throw std::runtime_error(compiler.GetLogLines().join('\n').toStdString());

    root->m_name = "rfc1213";
    SaveCompiledMib(*root, stock, false);
    SaveCompiledMib(*root, stock.filePath("Model Compiled MIBs"), true);
    SaveCompiledMib(*root, stock.filePath("__ModelCompiledMibs"), true);

    // Every compilation needs the source too.
    const QString copy = stock.absoluteFilePath("rfc1213.mib");
    Publish(copy, Files::Copy(source, copy, Files::Existing::Replace));
}

/// Forms take the colour of a bitmap's upper-left pixel for its background, and this one suits edges on any theme.
void GenerateBitmaps(const QDir& sources, const QDir& folder)
{
    constexpr QColor Background(0xC0, 0xC0, 0xC0);
    for (const QFileInfo& source : sources.entryInfoList({"*.svg"})) {
        const QImage drawing(source.filePath());
        QImage bitmap(drawing.size(), QImage::Format_RGB32);
        bitmap.fill(Background);
        QPainter(&bitmap).drawImage(0, 0, drawing);
        const QString path = folder.filePath(source.baseName() + ".bmp");
        if (!folder.mkpath(folder.absolutePath()) || !bitmap.save(path))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

/// The file has a record for every number, which is empty unless the source names it.
void GenerateEnterpriseNumbers(const QDir& sources, const QDir& stock)
{
    using namespace EnterpriseFile;
    QByteArray records;
    for (const Outline& line : Outline::Read(sources.filePath("enterprise.numbers")).children) {
        const qsizetype start = line.key.toUShort() * RecordSize;
        const QByteArray name = line.value.toUtf8();
        if (start == 0 || start < records.size() || name.size() > NameSize)
            throw line.Error("expected a number above the one before, and a name that fits its record");
        records.resize(start + RecordSize, '\0');
        records.replace(start + NameOffset, name.size(), name);
    }
    const QString path = stock.absoluteFilePath(Name);
    Publish(path, Files::WriteWhole(path, records));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: zusnmp_stock_generator SOURCE-FOLDER STOCK-FOLDER\n";
        return EXIT_FAILURE;
    }

    try {
        const ObjectCatalog catalog(Outline::Read(arguments[1] + "/mib-2.objects"));
        GenerateDeviceTypes(arguments[1], catalog, arguments[2]);
        GenerateChartWizardTemplate(arguments[1], catalog, arguments[2]);
        GenerateCompiledMibs(arguments[1], arguments[2]);
        GenerateEnterpriseNumbers(arguments[1], arguments[2]);
        GenerateBitmaps(arguments[1] + "/bitmaps", arguments[2] + "/__Bitmaps");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
