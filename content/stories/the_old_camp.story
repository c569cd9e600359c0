# The camp is the first place on the way that lies under the mist; the captain tells how it is lifted as the camp
# becomes the way forward. The mission may be claimed on any island, so this names no place.
TimeDelay dt=800
AVGConversation convid=294080
