@Memory_01 62 keeper=posy

- bg=mending_room music=HEARTH: Posy had the red scarf spread across the table and was going over it with a reading glass. | 波茜把红围巾摊在桌上，拿着放大镜一寸一寸地看。
posy angry: There's a mistake in it. In Gran's half! Row ninety, a purl where there should be a plain! | 这儿织错了。在奶奶那一半！第九十行，该是下针，织成了上针！
posy sad: She never made mistakes. So she was already poorly by row ninety, and I never saw. | 她从不出错的。也就是说，织到第九十行她已经不舒服了，我却一点没看出来。
me: Is there anything else of hers here? To compare? | 这儿还有她织的别的东西吗？可以比一比。
-: There was a tea cosy, long lost off a picnic. Posy held one ear of it and made me hold the other. | 有一只茶壶套，是多年前野餐时丢的。波茜捏住一只角，非要我捏住另一只。
- fade bg=village sound=Chime music=GLIMMER: A doorstep in the sun. My knees were sixty years old and there was a small red-headed storm sitting on them. | 晒着太阳的门槛。我的膝盖六十岁了，上面坐着一小团红头发的风暴。
- memory: "It's spoiled!" she was howling. "I did one wrong and now it's all spoiled!" | “坏掉啦！”她嚎着，“我织错了一针，全都坏掉啦！”
- memory: I took up my own work, my lovely even work, and put in a purl where a plain should be. It nearly killed me. | 我拿起自己的活计，我那漂亮匀整的活计，在该织下针的地方织了一针上针。简直要了我的老命。
- memory: "That's how it's done," I said. "You must always leave one. It's where the love gets in." I made it up on the spot. | “本来就该这么织，”我说，“总得留一针，疼爱才钻得进去。”是我当场瞎编的。
- memory: She stopped crying. And I thought, bother. Now I shall have to do it in everything, in case she checks. | 她不哭了。我心想，糟了。往后每件东西都得这么织了，万一她来查呢。
- fade bg=mending_room: Posy put down the cosy and began pulling things out of her own drawer. Mittens. A bonnet. A school jersey. | 波茜放下茶壶套，从自己的抽屉里一件件往外掏。手套。小帽。上学穿的毛衣。
posy surprise !: There. And there. And there! Twenty years of it! I'd clean forgotten, I never checked once! | 这儿。这儿。还有这儿！整整二十年！我早忘光了，一次都没查过！
*: You're checking now. | 你现在查了。
  posy sad: I am, aren't I? And she's passed. Full marks, you old fibber. | 是啊，可不是嘛。她全过关了。满分，你这个老骗子。
*: So she was quite well at row ninety. | 所以第九十行时，她好好的。
  posy smile: Well enough to be cross about it. I can just hear her. | 好得还有力气为这一针生闷气呢。我都能听见她嘟囔。
-: She blew her nose, turned the scarf to her own half, and looked at the long, perfect rows. | 她擤了擤鼻子，把围巾转到自己织的那一半，看着那一行行完美的针脚。
posy laugh 2 reward=9110: Pass me the hook, duck. I've got to go back and get one wrong. | 把钩针递我，小鸭子。我得回去织错一针。
