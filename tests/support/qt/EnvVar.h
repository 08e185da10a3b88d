/*
 * Sets an environment variable for one scope and, on leaving it, restores the old value or removes
 * the variable if it had none.
 */
#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace testing_support {

// Sets an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        had_ = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~EnvVar() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

}  // namespace testing_support
