// The player's consent to advertising, where the law asks for it. Completions come a frame or more later.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hm {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained, Refused };

inline const char* toString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
        case ConsentStatus::Refused: return "Refused";
        case ConsentStatus::Unknown: break;
    }
    return "Unknown";
}

struct ConsentParameters {
    bool underAgeOfConsent = false;
};

class Consent {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    // Finds out what is required. The status is Unknown until this has succeeded.
    virtual void update(const ConsentParameters& parameters, Done done) = 0;

    virtual void showFormIfRequired(Done done) = 0;

    // Lets the player change an earlier answer.
    virtual void showPrivacyOptions(Done done) = 0;

    virtual ConsentStatus status() const = 0;
    virtual bool privacyOptionsRequired() const = 0;

    bool canRequestAds() const {
        return status() == ConsentStatus::NotRequired || status() == ConsentStatus::Obtained;
    }
};

Consent& consent();

}  // namespace hm
