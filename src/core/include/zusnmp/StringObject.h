#pragma once

#include <platform/mibmodel/ItemData.h>
#include <zusnmp/Export.h>

#include <QString>

/// A text as the data of a tree item.
struct ZUSNMP_EXPORT CStringObject : CItemData {
    explicit CStringObject(QString text) : m_text(std::move(text)) {}

    QString m_text;
};
