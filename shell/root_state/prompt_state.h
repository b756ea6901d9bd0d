// The prompts the game puts to the player (terms, rating, notices) and the free gold of the social
// follows and of telling a friend.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_PROMPT_FIELDS(X)  \
    X(termsAndppAccepted, Flag) \
    X(ratingAsk1, Int)          \
    X(ratingAskLater, Flag)     \
    X(ratingAsked1, Flag)       \
    X(ratingAsked2, Flag)       \
    X(facebookLiked, Flag)      \
    X(instagramLiked, Flag)     \
    X(twitterLiked, Flag)       \
    X(faceBookLikeReward, Int)  \
    X(instagramLikeReward, Int) \
    X(twitterLikeReward, Int)   \
    X(tellAFriendReward, Int)   \
    X(friendsTold, Int)         \
    X(friendsToldMax, Int)      \
    X(notificationAsked, Flag)  \
    X(noticeAsk1, Int)          \
    X(noticeAsk2, Int)

namespace shell {

struct PromptState {
    SHELL_PROMPT_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
