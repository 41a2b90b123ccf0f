#pragma once

#include <QString>

class CChartProperties;
class CFormNode;
class LTreeNode;

/// Reads and writes single requests of a device type.
class CRqLoader {
public:
    enum class SaveResult { Saved, Locked, Failed };

    /// Replaces the request's data and children with those in its file; whoever still uses the old data shares it.
    /// False when the request is not in the file.
    static bool LoadRequestObjects(LTreeNode& request);

    /// `path` is the file, "/" and the request's path (GetTreeNodeFullPath()). These beep when the file is locked or
    /// lacks the request. A stored record that cannot be read is not overwritten.
    static SaveResult SaveChartProperties(const QString& path, const CChartProperties& chart);
    static SaveResult SaveFormProperties(const QString& path, const CFormNode& form);
};
