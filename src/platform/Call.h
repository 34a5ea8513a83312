// The token of work that ends later, with either a result or a fault.
#pragma once

#include "platform/Error.h"
#include "platform/Loader.h"

namespace platform {

struct FaultEvent : Event {
    QString text;
};

template <class Result>
struct ResultEvent : Event {
    Result result;
};

template <class Result>
class Call : public EventDispatcher {
public:
    static constexpr EventType<ResultEvent<Result>> RESULT{u"result"};
    static constexpr EventType<FaultEvent> FAULT{u"fault"};

    // For a caller that outlives the call. Any other listens to RESULT and FAULT and holds the handles.
    void then(const std::function<void(const Result &)> &onResult,
              const std::function<void(const QString &)> &onFault = {})
    {
        addEventListener(RESULT, [onResult](const ResultEvent<Result> &end) {
            onResult(end.result);
        }).detach();
        if (onFault)
            addEventListener(FAULT, [onFault](const FaultEvent &fault) { onFault(fault.text); }).detach();
    }

    void succeed(Result result) const
    {
        dispatchEvent(ResultEvent<Result>{Event(RESULT), std::move(result)});
    }
    void fail(const QString &text) const { dispatchEvent(FaultEvent{Event(FAULT), text}); }
};

template <class Result>
using CallPtr = std::shared_ptr<Call<Result>>;

// Loads a file and decodes it. A failed load, or an Error from the decoder, is a fault whose text
// names the address. The call runs to its end whether or not anyone holds the token.
template <class Result>
CallPtr<Result> loadAndDecode(const QString &url, std::function<Result(const QByteArray &)> decode)
{
    auto call = std::make_shared<Call<Result>>();
    const auto loader = Loader::start({url});

    const auto onComplete = [call, url, decode = std::move(decode), &loaded = *loader] {
        std::optional<Result> result;
        try {
            result = decode(loaded.data());
        } catch (const Error &error) {
            return call->fail(url + ": " + error.message());
        }
        call->succeed(*std::move(result));
    };
    const auto onError = [call](const LoadErrorEvent &error) { call->fail(error.url + ": " + error.text); };

    loader->addEventListener(Loader::COMPLETE, onComplete).detach();
    loader->addEventListener(Loader::IO_ERROR, onError).detach();
    loader->addEventListener(Loader::SECURITY_ERROR, onError).detach();
    return call;
}

} // namespace platform
