@Memory_02 72 keeper=posy

- bg=mending_room music=HEARTH: Posy was turning up my cuffs when she said, round the pins, that she had something to own up to. | 波茜正给我卷袖口，含着别针说，她有件事要坦白。
posy evade: Back in the frost, I had a customer. Three in the morning. I never put it in the book. | 上冻那阵子，我接过一位客人。凌晨三点。我没记到簿子上。
- fade bg=mending_room music=UNDERTOW: She told it so well that I could see it. The door not opening. The green light on the spools. | 她讲得活灵活现，我仿佛亲眼看见：门没有开，线轴上却映着绿光。
lodger enter memory: Hm, hm, hmm. | 嗯～嗯～嗯～
posy off memory: I'd have screamed, only I'd a mouthful of pins. And then I saw its hem was down, and after that it was just work. | 我本来要尖叫的，可嘴里全是别针。接着我看见它下摆开线了，那之后就只是个活儿了。
- memory: She stood it on the stool. It held its arms out before she asked, like someone who had been there before. | 她让它站到凳子上。还没等她开口，它就平伸开双臂，像是以前来过。
posy off memory: Like sewing cold water, it was. But such a good coat. Patched and patched, all in herringbone, and every stitch leaning left. | 就跟缝凉水似的。可真是件好大衣。补了又补，全是人字针，针针都往左歪。
posy off memory: I turned the collar, to do the loop. And there was a name tape. Worn right through, but I know my own chain stitch. | 我翻开领子想补挂襻。里头有条名字布标。字都磨没了，可我自己的锁链针，我认得。
lodger memory: ...Tickles. | ……痒。
- fade bg=mending_room music=GLIMMER show=posy: Posy took the pins out of her mouth, one by one. | 波茜把嘴里的别针一根一根拿了出来。
posy sad: I've only ever sewn six of those tapes. And there's only one of you says that, just there, every blessed fitting. | 那种布标我统共只缝过六条。而每回试衣服，碰到那儿就说这个字的，只有一个人。
*: Why didn't you tell me? | 你为什么不告诉我？
  posy: You don't pull a thread just because it's showing, duck. Not till you know what it's holding up. | 线头露出来也不能随便扯呀，小鸭子。得先弄清它牵着什么。
*: What did you do? | 那你怎么办了？
  posy: Did the loop. Did the hem. Then I did a lot of things that didn't need doing, so it could stay in the warm. | 补了挂襻，缝了下摆。然后又做了好多用不着做的活儿，好让它在暖和地方多待会儿。
posy smile: And I told it, "You've kept this lovely." And it went all bright round the edges. | 我还跟它说：“这衣服你保管得真好。”它整个轮廓都亮了起来。
-: She went back to my collar and began sewing over the name tape, a second time, in double thread. | 她回到我的衣领上，用双股线把那条名字布标又缝了一遍。
me: That tickles. | 痒。
posy closed reward=9110: I know, duck. Hold still. This has got to last. | 我知道，小鸭子。别动。这个得撑很久呢。
