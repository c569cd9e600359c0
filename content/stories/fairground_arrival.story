LoadNpc nid=203006 nname=tansy pin_id=300051
AVGConversation convid=301090
ObjFind objid=parcel
ObjChange objid=parcel bid=300102 sd=10027
ObjChangeState objid=parcel nbs=b_work &
EmotionAnim et=Effect_npc_happy nname=main dt=1200 &
TimeDelay dt=1200
ObjChangeState objid=parcel nbs=b_idle &
ObjFadeOut NpcName=tansy ftime=500
