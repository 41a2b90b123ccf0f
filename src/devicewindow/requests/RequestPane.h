#pragma once

#include <zusnmp/ZuRFormView.h>

class CMibNode;

/// What a CListRequestView does for one kind of request. The view owns it.
class RequestPane : public QObject {
public:
    virtual RequestKind Kind() const = 0;

    /// What a printout calls the request.
    virtual QString Title() const = 0;

    virtual bool IsRunning() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// The device's address has become known.
    virtual void Restart() = 0;

    virtual const CMibNode* FindNodeByOid(const QString& oid) const = 0;

    virtual CommandState GetCommandState(ViewCommand command) const = 0;
    virtual void RunCommand(ViewCommand command) = 0;
    virtual void FillMenu(QMenu& menu) = 0;
};
