// The elements of the configuration file, from the leaves up to its root.
#pragma once

#include "platform/Error.h"
#include "zentrel/xmla/XMLAdapter.h"

namespace zentrel::xmla::config {

// An entry of the environment: an id, and a value for each context.
class XMLAEnvironmentEntry : public XMLAdapter {
public:
    // The id picks an entry out among its siblings, and the other three attributes hold its
    // values.
    static inline const QString ATTRIBUTE_ID = "id";
    static inline const QString ATTRIBUTE_LOCAL = "local";
    static inline const QString ATTRIBUTE_DEV = "dev";
    static inline const QString ATTRIBUTE_LIVE = "live";

    using XMLAdapter::XMLAdapter;

    // This and the accessors below give an empty text for an attribute that is not there, but fail
    // on an adapter without an element.
    QString id() const { return getAttributeValue(ATTRIBUTE_ID); }
    QString local() const { return getAttributeValue(ATTRIBUTE_LOCAL); }
    QString dev() const { return getAttributeValue(ATTRIBUTE_DEV); }
    QString live() const { return getAttributeValue(ATTRIBUTE_LIVE); }
};

// Differs from a plain entry only in the node name, by which XMLAEnvironment finds it. The same
// goes for the two classes below.
class XMLARoot : public XMLAEnvironmentEntry {
public:
    static inline const QString NODE_ROOT = "root";

    using XMLAEnvironmentEntry::XMLAEnvironmentEntry;
};

class XMLADirectory : public XMLAEnvironmentEntry {
public:
    static inline const QString NODE_DIRECTORY = "directory";

    using XMLAEnvironmentEntry::XMLAEnvironmentEntry;
};

class XMLAFileName : public XMLAEnvironmentEntry {
public:
    static inline const QString NODE_FILENAME = "fileName";

    using XMLAEnvironmentEntry::XMLAEnvironmentEntry;
};

// Gives access to three kinds of entry, each kind both singly and as a list.
class XMLAEnvironment : public XMLAdapter {
public:
    static inline const QString NODE_ENVIRONMENT = "environment";

    using XMLAdapter::XMLAdapter;

    // With an attribute and a value, as in root("id", "assets"), it picks the child that has them.
    // Without them there may be one such child at most, and several are a failure. When nothing
    // matches, the result is an adapter without an element.
    XMLARoot root(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLARoot>(XMLARoot::NODE_ROOT, attribute, value);
    }
    // Unlike root(), this accepts any number of entries, and none gives an empty list.
    auto rootAll() const { return children<XMLARoot>(XMLARoot::NODE_ROOT); }

    // An attribute alone selects nothing: directory("id", "") counts as a lookup by name only, and
    // then fails if there are several directories.
    XMLADirectory directory(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLADirectory>(XMLADirectory::NODE_DIRECTORY, attribute, value);
    }
    auto directoryAll() const { return children<XMLADirectory>(XMLADirectory::NODE_DIRECTORY); }

    XMLAFileName fileName(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAFileName>(XMLAFileName::NODE_FILENAME, attribute, value);
    }
    auto fileNameAll() const { return children<XMLAFileName>(XMLAFileName::NODE_FILENAME); }
};

class XMLAVariable : public XMLAdapter {
public:
    static inline const QString NODE_VARIABLE = "variable";
    static inline const QString ATTRIBUTE_ID = "id";
    static inline const QString ATTRIBUTE_VALUE = "value";

    using XMLAdapter::XMLAdapter;

    QString id() const { return getAttributeValue(ATTRIBUTE_ID); }
    // An empty value is a value; a missing one is a failure.
    QString value() const
    {
        // Asks the element directly, since getAttributeValue() would turn a missing value into an
        // empty one.
        if (const auto text = xml().attribute(ATTRIBUTE_VALUE))
            return *text;
        throw platform::Error("Variable '" + id() + "' has no value");
    }
};

class XMLAVariables : public XMLAdapter {
public:
    static inline const QString NODE_VARIABLES = "variables";

    using XMLAdapter::XMLAdapter;

    // Looks only at direct children, so several variables call for an id: variable("id", "x").
    XMLAVariable variable(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAVariable>(XMLAVariable::NODE_VARIABLE, attribute, value);
    }
    auto variableAll() const { return children<XMLAVariable>(XMLAVariable::NODE_VARIABLE); }
};

// Is told apart by its name and not by an id, so a selection has to pass ATTRIBUTE_NAME.
class XMLAApp : public XMLAdapter {
public:
    static inline const QString NODE_APP = "app";
    static inline const QString ATTRIBUTE_NAME = "name";

    using XMLAdapter::XMLAdapter;

    QString name() const { return getAttributeValue(ATTRIBUTE_NAME); }

    // The result may be without an element. hasElement() tells, and otherwise the first read from
    // it fails.
    XMLAEnvironment environment(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAEnvironment>(XMLAEnvironment::NODE_ENVIRONMENT, attribute, value);
    }
    auto environmentAll() const { return children<XMLAEnvironment>(XMLAEnvironment::NODE_ENVIRONMENT); }

    XMLAVariables variables(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAVariables>(XMLAVariables::NODE_VARIABLES, attribute, value);
    }
    auto variablesAll() const { return children<XMLAVariables>(XMLAVariables::NODE_VARIABLES); }
};

// The entry point: after setFile() the calls chain downwards, as in app("name",
// "shop").variables().variable("id", "x").value(). A step that finds nothing does not fail itself;
// the next step in the chain does.
class XMLAConfig : public XMLAdapter {
public:
    static inline const QString NODE_CONFIG = "config";

    using XMLAdapter::XMLAdapter;

    XMLAApp app(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAApp>(XMLAApp::NODE_APP, attribute, value);
    }
    auto appAll() const { return children<XMLAApp>(XMLAApp::NODE_APP); }
};

} // namespace zentrel::xmla::config
