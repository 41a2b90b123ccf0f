#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/TextualConvention.h>

#include <QStringList>

/// What the root item of a compiled MIB or a device type knows about its file.
class CRootNode : public CItemData {
public:
    explicit CRootNode(QString path = {}) : m_path(std::move(path)) {}

    QString m_path; ///< For a walk result, which has no file, its title.
    QString m_author;
    QString m_description;
    bool m_locked = false;
    bool m_modified = false;

    // Of a device type.
    bool m_allRequestsLoaded = false;
    std::shared_ptr<LTreeNode> m_subtypes; ///< May be null. A copy of the root shares it.

    // Of a compiled MIB.
    QStringList m_modules;
    CTextualConventionArray m_conventions;
};
