#pragma once

#include <platform/widgets/PropertySheet.h>

class CRootNode;
class QLineEdit;
class QPlainTextEdit;

/// The page "General" of a compiled MIB or a device type.
class CRootNode1Page : public PropertyPage {
public:
    CRootNode1Page(const CRootNode& root, bool locked);

    QString Author() const;
    QString Description() const;

private:
    QLineEdit* m_author;
    QPlainTextEdit* m_description;
};
