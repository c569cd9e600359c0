# The mission may be claimed on any island, so this names no place.
AVGConversation convid=294030
