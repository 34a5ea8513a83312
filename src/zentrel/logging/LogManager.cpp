#include "zentrel/logging/LogManager.h"

#include "platform/ClassRegistry.h"
#include "zentrel/logging/LoggerTargetBase.h"

#include <QCoreApplication>

namespace zentrel::logging {
namespace {

// The character in front of a star is not compared, so "a.b.*" also takes in "a.b::C".
bool matches(const QString &name, const ITarget &target)
{
    return !name.isEmpty() && std::ranges::any_of(target.loggerFilters(), [&](const QString &filter) {
        const qsizetype star = filter.indexOf('*');
        return star == 0 || name.startsWith(star < 0 ? filter : filter.left(star - 1));
    });
}

template <class Wanted, class InvalidError>
std::unique_ptr<Wanted> createByName(const QString &className)
{
    if (className.isEmpty())
        throw IllegalArgumentError(className);
    if (!platform::ClassRegistry::contains(className))
        throw ClassNotFoundError(className);

    std::unique_ptr<Wanted> instance;
    try {
        instance = platform::ClassRegistry::instantiate<Wanted>(className);
    } catch (const std::exception &) {
        throw InvalidError(className);
    }
    if (!instance)
        throw InvalidError(className);
    return instance;
}

} // namespace

LogManager &LogManager::instance()
{
    // Never destroyed: what the model store holds may still log while the process ends.
    static auto *const manager = new LogManager;
    return *manager;
}

ILogger &LogManager::getLogger(const QString &name)
{
    Logger &logger = instance().m_loggers.try_emplace(name, name).first->second;
    for (ITarget *target : instance().m_targets) {
        if (matches(name, *target))
            target->addLogger(&logger);
    }
    return logger;
}

platform::Subscription LogManager::addTarget(ITarget *target)
{
    if (!target)
        return {};
    for (auto &[name, logger] : instance().m_loggers) {
        if (matches(name, *target))
            target->addLogger(&logger);
    }
    instance().m_targets.push_back(target);
    return platform::Subscription([target] { std::erase(instance().m_targets, target); });
}

std::unique_ptr<IMessageFilter> LogManager::createFilterByName(const QString &className)
{
    return createByName<IMessageFilter, InvalidMessageFilterError>(className);
}

std::unique_ptr<IFormatter> LogManager::createFormatterByName(const QString &className)
{
    return createByName<IFormatter, InvalidFormatterError>(className);
}

std::unique_ptr<ITarget> LogManager::createTargetByName(const QString &className)
{
    return createByName<ITarget, InvalidTargetError>(className);
}

ITarget &LogManager::getDefaultTarget()
{
    if (!m_defaultTarget) {
        auto target = platform::create<TraceTarget>();
        target->setParent(QCoreApplication::instance());
        m_defaultTarget = target.release();
    }
    return *m_defaultTarget;
}

} // namespace zentrel::logging
